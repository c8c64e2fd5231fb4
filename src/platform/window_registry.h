#pragma once
// One instance per window class, loaded on first touch.
//
// fenster<T>() creates T hidden and runs its Form_Load the first time; later
// calls return the same instance until it is unloaded. entladen runs
// Form_QueryUnload and Form_Unload (either may cancel), then takes the window
// out of the registry and hides it at once, so formgeladen answers false and
// the next fenster<T>() builds a fresh instance.
//
// When the window object is deleted: at once when no event handler is running
// (test code, start-up code); otherwise, since the window unloading might be the
// one whose handler is on the stack ("Unload Me"), when the outermost handler
// has returned and control is back in the event loop (not inside the nested
// loop of a box an outer handler opened). A handler may therefore unload its own window and go on running;
// it must not expect the old instance's controls to be fresh afterwards.
// A window's variables that must survive an unload live outside the class.

#include "platform/form.h"

#include <functional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace platform {

namespace registry_detail {
Form* find(std::type_index type);
void load(std::type_index type, Form* window); // registers, then runs Form_Load
} // namespace registry_detail

template <class T>
T& fenster()
{
    static_assert(std::is_base_of_v<Form, T>, "windows derive from platform::Form");
    if (Form* window = registry_detail::find(typeid(T))) return static_cast<T&>(*window);
    T* window = new T();
    registry_detail::load(typeid(T), window);
    return *window;
}

template <class T>
bool formgeladen()
{
    return registry_detail::find(typeid(T)) != nullptr;
}
bool formgeladen(const Form* window);

// True when the window is unloaded (or was not loaded); false when a handler cancelled.
bool entladen(Form* window, int unloadMode = vbFormCode);
template <class T>
bool entladen(int unloadMode = vbFormCode)
{
    Form* window = registry_detail::find(typeid(T));
    return !window || entladen(window, unloadMode);
}

// Loaded windows in load order (a copy: safe to unload while walking it).
std::vector<Form*> geladeneFenster();

// Discards every loaded window without running its handlers and deletes the
// ones waiting for deletion; for tests, between cases.
void entladenAlle();

// Called each time an unload leaves no window loaded (the program's end, or a
// moment of a book switch: callers check again once control returns to the loop).
void setOnAllUnloaded(std::function<void()> callback);

// Called by ~Form: a window deleted directly leaves the registry.
void forgetWindow(const Form* window);

} // namespace platform
