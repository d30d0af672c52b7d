/*
 * Pairs the address of a callable with a plain function that knows its real type, so that callers
 * need not be templates and nothing is copied.
 */
#pragma once

#include <type_traits>
#include <utility>

template <class Signature>
class FunctionRef;

/// A borrowed callable, for parameters only: it neither allocates nor outlives the call.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    // Leaves out FunctionRef itself, so that copying one takes the copy constructor and does not
    // wrap a pointer to the other reference.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<Result, F&, Args...>)
        FunctionRef(F&& function)
        : object(const_cast<void*>(static_cast<const void*>(&function))),
          invoke([](void* object, Args... args) -> Result {
              // F still carries any const of the callable, so this cast restores what the
              // constructor cast away.
              return static_cast<Result>(
                  (*static_cast<std::remove_reference_t<F>*>(object))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return invoke(object, std::forward<Args>(args)...); }

private:
    void* object;
    Result (*invoke)(void*, Args...);
};
