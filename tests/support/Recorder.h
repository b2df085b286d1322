/*
 * Entries read "label:hook", with the object's name in place of an empty label, and stand in the
 * order the hooks were called. All recorders share one journal that nothing here empties, so a
 * test has to clear it before relying on its contents.
 */
#pragma once
// A component that writes every hook it receives into one shared journal, for tests of the
// order in which the engine calls them.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "platform/physics/Collider2D.h"

class Recorder : public engine::Component {
    ZT_COMPONENT(Recorder)
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> j;
        return j;
    }
    void Bind(engine::Fields& f) override { f.Field("label", label); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // The two per-frame hooks stay silent unless recordSteps is set, so they do not swamp the
    // one-off events.
    void FixedUpdate() override { if (recordSteps) Note("FixedUpdate"); }
    void Update() override { if (recordSteps) Note("Update"); }
    void OnMouseDown() override { Note("OnMouseDown"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // The other object's name goes into the entry, as in "A:Enter:B".
    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("Enter:" + other.gameObject()->name); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("Exit:" + other.gameObject()->name); }

    std::string label;
    // Not bound as a field, so code has to set it.
    bool recordSteps = false;

private:
    void Note(const std::string& hook) {
        Journal().push_back((label.empty() ? gameObject()->name : label) + ":" + hook);
    }
};
