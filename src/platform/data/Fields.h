#pragma once
// The fields of a component that scene data sets (and that a copy of an object carries over),
// visited by name. A component lists them once in its Bind:
//   void Bind(Fields& f) override { f.Field("tempoBlack", tempoBlack); f.Field("commonEgg", commonEgg); }
// Scene loading, copying and printing are visitors over the same list. Bind may also offer
// methods by name, which animations call.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Sprite;
struct AudioClip;

class Fields {
public:
    virtual ~Fields() = default;
    virtual void Field(const char* /*name*/, bool& /*v*/) {}
    virtual void Field(const char* /*name*/, int& /*v*/) {}
    virtual void Field(const char* /*name*/, float& /*v*/) {}
    virtual void Field(const char* /*name*/, std::string& /*v*/) {}
    virtual void Field(const char* /*name*/, Vector2& /*v*/) {}
    virtual void Field(const char* /*name*/, Vector3& /*v*/) {}
    virtual void Field(const char* /*name*/, Color& /*v*/) {}
    virtual void Field(const char* /*name*/, const Sprite*& /*v*/) {}
    virtual void Field(const char* /*name*/, const AudioClip*& /*v*/) {}
    virtual void Field(const char* /*name*/, std::vector<int>& /*v*/) {}
    virtual void Field(const char* /*name*/, std::vector<float>& /*v*/) {}
    virtual void Field(const char* /*name*/, std::vector<std::string>& /*v*/) {}
    virtual void Field(const char* /*name*/, std::vector<const Sprite*>& /*v*/) {}
    // An enumeration kept as its index; scene data may give the name or the index.
    virtual void EnumField(const char* /*name*/, int& /*v*/, const std::vector<std::string>& /*names*/) {}
    // A sorting layer's name: scene data may name only a layer that exists.
    virtual void LayerField(const char* name, std::string& v) { Field(name, v); }
    virtual void Method(const char* /*name*/, const std::function<void()>& /*call*/) {}

    template <class E>
    void Enum(const char* name, E& v, const std::vector<std::string>& names) {
        int i = static_cast<int>(v);
        EnumField(name, i, names);
        v = static_cast<E>(i);
    }
};

}  // namespace engine
