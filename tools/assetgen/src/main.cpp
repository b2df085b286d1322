// assetgen: draws every sprite and synthesises every sound of the games into a folder.
//   assetgen --out DIR --data DIR        everything, then DIR/.assetgen-stamp
//   assetgen --contact-sheet FILE        all creatures with numbers and names, for review
//   assetgen --write-names FILE          (re)generate the creature names file
// Options: --threads N (default: the CPUs this process may use), --only PREFIX (resources
// whose path starts with PREFIX; for quick looks while drawing).
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Jobs.h"
#include "Names.h"

using namespace ag;

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: assetgen --out DIR [--data DIR] [--threads N] [--only PREFIX]\n"
                 "       assetgen --contact-sheet FILE [--data DIR]\n"
                 "       assetgen --write-names FILE\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir, dataDir, sheet, writeNames, only;
    int threads = usableCores();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) { usage(); std::exit(2); }
            return argv[++i];
        };
        if (a == "--out") outDir = value();
        else if (a == "--data") dataDir = value();
        else if (a == "--contact-sheet") sheet = value();
        else if (a == "--write-names") writeNames = value();
        else if (a == "--threads") threads = std::max(1, std::atoi(value().c_str()));
        else if (a == "--only") only = value();
        else { usage(); return 2; }
    }
    if (outDir.empty() && sheet.empty() && writeNames.empty()) { usage(); return 2; }

    try {
        auto start = std::chrono::steady_clock::now();
        if (!writeNames.empty()) {
            std::ofstream f(writeNames, std::ios::binary);
            f << namesToJson(generateNames());
            if (!f) throw std::runtime_error("cannot write " + writeNames);
        }
        // Fontconfig reads its configuration once here, before the workers start.
        FcInit();

        Context ctx;
        ctx.designs = designAllCreatures();
        ctx.names = dataDir.empty() ? generateNames() : loadNames(std::filesystem::path(dataDir) / "zorblin-names.json");

        if (!sheet.empty()) writeContactSheet(sheet, ctx.designs, ctx.names, threads);

        if (!outDir.empty()) {
            Output out(outDir);
            std::vector<Job> jobs;
            // Long jobs first so the pool finishes evenly.
            addMusicJobs(jobs, out);
            addBackgroundJobs(jobs, out);
            addAdJobs(jobs, out);
            addCreatureJobs(jobs, out, ctx);
            addNamePlateJobs(jobs, out, ctx);
            addVoiceJobs(jobs, out, ctx);
            addEggJobs(jobs, out);
            addToolJobs(jobs, out);
            addUiJobs(jobs, out);
            addConsentJobs(jobs, out);
            addDigitJobs(jobs, out);
            addVersusJobs(jobs, out);
            addVideosJobs(jobs, out);
            addVideosSoundJobs(jobs, out);
            addAlmanixJobs(jobs, out);
            addBattleJobs(jobs, out);
            addBattleSoundJobs(jobs, out);
            addCaptionJobs(jobs, out);
            addSoundJobs(jobs, out);
            addRouletteJobs(jobs, out);
            addRouletteSoundJobs(jobs, out);
            addPuzzleJobs(jobs, out);
            addPuzzleSoundJobs(jobs, out);
            addCardsJobs(jobs, out);
            addCardsSoundJobs(jobs, out);
            if (!only.empty()) {
                std::vector<Job> kept;
                for (Job& j : jobs)
                    if (j.name.compare(0, only.size(), only) == 0) kept.push_back(std::move(j));
                jobs.swap(kept);
            }
            runJobs(jobs, threads);
            out.writeText("sprites.json", spriteMetadataJson());
            size_t pngs = 0, wavs = 0;
            for (const Written& w : out.written()) (w.kind == "png" ? pngs : wavs)++;
            out.writeText(".assetgen-stamp", "pictures " + std::to_string(pngs) + "\nsounds " + std::to_string(wavs) + "\n");
            double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("assetgen: %zu pictures and %zu sounds in %.2f s on %d threads\n", pngs, wavs, secs, threads);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
