// Find-or-create singleton shared by the game's managers (game, sound, words, keyboard, enemies...).
//
// A manager derives from SceneSingleton<Manager> (or SceneSingleton<Manager, false> for the
// managers that keep no Existing/DestroyInstance and never clear their instance) and calls
// SingletonAwake() first thing in its Awake, and SingletonOnDestroy() in its OnDestroy:
//
//     class SoundManager : public SceneSingleton<SoundManager> {
//         void Awake() override { if (!SingletonAwake()) return; /* own set-up */ }
//         void OnDestroy() override { SingletonOnDestroy(); }
//     };
//
// A destroyed manager always reads as absent (the instance is held through eng::Ref), so a stale
// static after a scene reload is never handed out.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

namespace singleton_detail {
// Readable class name for the object a missing manager is created on ("GameManager").
inline std::string TypeName(const std::type_info& info) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : info.name();
    std::free(demangled);
    return name;
}
}  // namespace singleton_detail

template <class T, bool WithExisting = true>
class SceneSingleton : public eng::Component {
public:
    // Keeps this manager's object alive through scene loads (scene value).
    bool _DontDestroyOnLoad = false;

    // The live manager: the registered one, else the first active one in the scene (even before its
    // Awake ran), else a new object carrying a fresh manager. Never null.
    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        _instance = eng::World::Get().FindObjectOfType<T>();
        if (_instance.IsEmpty()) {
            eng::GameObject* go = eng::GameObject::Create(singleton_detail::TypeName(typeid(T)));
            T* created = go->AddComponent<T>();
            // The new manager's Awake may already have registered it; set it in any case, since
            // inside a scene build its Awake runs only later.
            _instance = created;
        }
        return _instance.Get();
    }

    // The live manager if there is one: the registered one, else the first active one in the scene
    // (even before its Awake ran); never creates one. Null when there is none.
    static T* Find()
        requires WithExisting
    {
        if (T* live = _instance.Get()) return live;
        return eng::World::Get().FindObjectOfType<T>();
    }

    // Whether a live manager is registered; never finds or creates one (safe during teardown).
    static bool Existing()
        requires WithExisting
    {
        return static_cast<bool>(_instance);
    }

    // Removes the registered manager component (its object stays); nothing happens when none is live.
    static void DestroyInstance()
        requires WithExisting
    {
        if (T* live = _instance.Get()) {
            eng::Destroy(live);
            _instance.Reset();
        }
    }

protected:
    SceneSingleton() = default;

    // Registration at creation. Returns false after destroying this whole object when another
    // manager of the same kind is already the instance; the caller must then stop its Awake.
    bool SingletonAwake() {
        if (Instance() != static_cast<T*>(this)) {
            eng::Destroy(gameObject());
            return false;
        }
        if (_DontDestroyOnLoad) gameObject()->DontDestroyOnLoad();
        return true;
    }

    // Unregistration at destruction: forgets the instance when it is this manager.
    void SingletonOnDestroy()
        requires WithExisting
    {
        if (_instance == static_cast<const T*>(this)) _instance.Reset();
    }

private:
    inline static eng::Ref<T> _instance;
};

}  // namespace game
