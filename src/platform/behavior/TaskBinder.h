#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/behavior/Literal.h"
#include "platform/core/Ref.h"

namespace platform {

class Component;

// Collects the leaf tasks that the components of one object offer to its behaviour tree.
// A component's RegisterTasks calls Bind once per task:
//
//     binder.Bind("IsAlive", [this] { return IsAlive(); });          // bool: done at once
//     binder.Bind("MoveToDefensePosition", this, &Soldiering::MoveToDefensePosition);  // void
//     binder.Bind("WaitTime", [this](float d) { WaitTime(d, d); });
//     binder.Bind("WaitTime", [this](float a, float b) { WaitTime(a, b); });
//
// A task takes 0 to 3 parameters of type float, double, int, bool, std::string or
// std::string_view, and returns bool (the task completes at once with that result) or void
// (it keeps running until completed through bt::Task::current() or a kept handle). One name
// may be bound once per number of parameters. The callable runs only while the component that
// bound it is alive; once that component is destroyed the task fails.
class TaskBinder final {
public:
    struct Entry {
        std::string name;
        int arity = 0;
        std::array<bt::Literal::Type, 3> params{};
        bool returnsBool = false;
        // Called with `arity` literals already checked against `params`.
        std::function<bool(const bt::Literal*)> invoke;
        Ref<Component> owner;
        const std::type_info* ownerType = nullptr;
    };

    TaskBinder() = default;
    TaskBinder(const TaskBinder&) = delete;
    TaskBinder& operator=(const TaskBinder&) = delete;

    template <class F>
    void Bind(std::string_view name, F&& fn);
    template <class C, class R, class... A>
    void Bind(std::string_view name, C* object, R (C::*method)(A...));
    template <class C, class R, class... A>
    void Bind(std::string_view name, const C* object, R (C::*method)(A...) const);

    // The runner names the component whose RegisterTasks is being called.
    void SetOwner(Component* owner);
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry> TakeEntries() { return std::move(entries_); }

    // "Soldiering" for messages, from the component's class.
    static std::string ClassName(const std::type_info& type);

private:
    template <class F>
    struct Traits : Traits<decltype(&F::operator())> {};
    template <class R, class... A>
    struct Traits<R (*)(A...)> {
        using Return = R;
        using Args = std::tuple<A...>;
    };
    template <class R, class... A>
    struct Traits<R(A...)> : Traits<R (*)(A...)> {};
    template <class C, class R, class... A>
    struct Traits<R (C::*)(A...)> : Traits<R (*)(A...)> {};
    template <class C, class R, class... A>
    struct Traits<R (C::*)(A...) const> : Traits<R (*)(A...)> {};
    template <class C, class R, class... A>
    struct Traits<R (C::*)(A...) noexcept> : Traits<R (*)(A...)> {};
    template <class C, class R, class... A>
    struct Traits<R (C::*)(A...) const noexcept> : Traits<R (*)(A...)> {};

    template <class T>
    static constexpr bt::Literal::Type ParamType();
    template <class T>
    static decltype(auto) Convert(const bt::Literal& literal);
    template <class R, class Args, class F, size_t... I>
    static bool Call(F& fn, [[maybe_unused]] const bt::Literal* args, std::index_sequence<I...>);

    void Add(Entry entry);

    std::vector<Entry> entries_;
    Ref<Component> owner_;
    const std::type_info* ownerType_ = nullptr;
};

template <class T>
constexpr bt::Literal::Type TaskBinder::ParamType() {
    using D = std::remove_cvref_t<T>;
    static_assert(!std::is_lvalue_reference_v<T> || std::is_const_v<std::remove_reference_t<T>>,
                  "task parameters are taken by value or const reference");
    if constexpr (std::is_same_v<D, bool>) {
        return bt::Literal::Type::Bool;
    } else if constexpr (std::is_same_v<D, int>) {
        return bt::Literal::Type::Int;
    } else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
        return bt::Literal::Type::Float;
    } else {
        static_assert(std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>,
                      "task parameters are float, double, int, bool, std::string or std::string_view");
        return bt::Literal::Type::String;
    }
}

template <class T>
decltype(auto) TaskBinder::Convert(const bt::Literal& literal) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        return literal.asBool();
    } else if constexpr (std::is_same_v<D, int>) {
        return literal.asInt();
    } else if constexpr (std::is_floating_point_v<D>) {
        return static_cast<D>(literal.asNumber());
    } else if constexpr (std::is_same_v<D, std::string_view>) {
        return std::string_view(literal.asString());
    } else {
        return (literal.asString());
    }
}

template <class R, class Args, class F, size_t... I>
bool TaskBinder::Call(F& fn, const bt::Literal* args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        fn(Convert<std::tuple_element_t<I, Args>>(args[I])...);
        return false;
    } else {
        return fn(Convert<std::tuple_element_t<I, Args>>(args[I])...);
    }
}

template <class F>
void TaskBinder::Bind(std::string_view name, F&& fn) {
    using Fn = std::decay_t<F>;
    using T = Traits<std::remove_pointer_t<Fn>>;
    using R = typename T::Return;
    using Args = typename T::Args;
    constexpr size_t arity = std::tuple_size_v<Args>;
    static_assert(std::is_same_v<R, bool> || std::is_void_v<R>, "a task returns bool or void");
    static_assert(arity <= 3, "a task takes at most 3 parameters");

    Entry entry;
    entry.name = std::string(name);
    entry.arity = static_cast<int>(arity);
    entry.returnsBool = std::is_same_v<R, bool>;
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((entry.params[I] = ParamType<std::tuple_element_t<I, Args>>()), ...);
    }(std::make_index_sequence<arity>{});
    entry.invoke = [f = Fn(std::forward<F>(fn))](const bt::Literal* args) mutable {
        return Call<R, Args>(f, args, std::make_index_sequence<arity>{});
    };
    Add(std::move(entry));
}

template <class C, class R, class... A>
void TaskBinder::Bind(std::string_view name, C* object, R (C::*method)(A...)) {
    Bind(name, [object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); });
}

template <class C, class R, class... A>
void TaskBinder::Bind(std::string_view name, const C* object, R (C::*method)(A...) const) {
    Bind(name, [object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); });
}

}  // namespace platform
