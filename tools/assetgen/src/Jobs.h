// What each subject contributes to a run: a list of independent jobs for the pool.
#pragma once
#include <string>
#include <vector>

#include "Canvas.h"
#include "Creature.h"
#include "Output.h"
#include "Pool.h"

namespace ag {

struct Context {
    std::vector<CreatureDesign> designs;  // index = creature number
    std::vector<std::string> names;       // index = creature number
};

void addCreatureJobs(std::vector<Job>& jobs, Output& out, const Context& ctx);
void addNamePlateJobs(std::vector<Job>& jobs, Output& out, const Context& ctx);
void addEggJobs(std::vector<Job>& jobs, Output& out);
void addUiJobs(std::vector<Job>& jobs, Output& out);
void addConsentJobs(std::vector<Job>& jobs, Output& out);
void addAdJobs(std::vector<Job>& jobs, Output& out);
void addDigitJobs(std::vector<Job>& jobs, Output& out);
void addToolJobs(std::vector<Job>& jobs, Output& out);
void addBackgroundJobs(std::vector<Job>& jobs, Output& out);
void addVoiceJobs(std::vector<Job>& jobs, Output& out, const Context& ctx);
void addSoundJobs(std::vector<Job>& jobs, Output& out);
void addMusicJobs(std::vector<Job>& jobs, Output& out);
void addRouletteJobs(std::vector<Job>& jobs, Output& out);
void addRouletteSoundJobs(std::vector<Job>& jobs, Output& out);
void addVersusJobs(std::vector<Job>& jobs, Output& out);
void addVideosJobs(std::vector<Job>& jobs, Output& out);
void addVideosSoundJobs(std::vector<Job>& jobs, Output& out);
void addPuzzleJobs(std::vector<Job>& jobs, Output& out);
void addPuzzleSoundJobs(std::vector<Job>& jobs, Output& out);
void addCardsJobs(std::vector<Job>& jobs, Output& out);
void addCardsSoundJobs(std::vector<Job>& jobs, Output& out);
void addAlmanixJobs(std::vector<Job>& jobs, Output& out);
void addBattleJobs(std::vector<Job>& jobs, Output& out);
void addBattleSoundJobs(std::vector<Job>& jobs, Output& out);
void addCaptionJobs(std::vector<Job>& jobs, Output& out);

// One picture of w x h pixels drawn by draw(cairo_t*) and saved as the resource `name`.
template <class F>
void addPicture(std::vector<Job>& jobs, Output& out, const std::string& name, int w, int h, F draw) {
    jobs.push_back({name, [&out, name, w, h, draw] {
                        Canvas c(w, h);
                        draw(c.cr());
                        c.save(out, name);
                    }});
}

// sprites.json: pixels per unit and pivot per resource-path prefix.
std::string spriteMetadataJson();

}  // namespace ag
