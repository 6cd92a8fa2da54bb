// A callable taken by reference: a pointer to the caller's function object
// and a pointer to a function that calls it. Unlike std::function it never
// copies the object, so a lambda of any capture costs no allocation; the
// caller's object must outlive the call, as an argument always does.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

template <typename Signature>
class FunctionRef;

template <typename Result, typename... Args>
class FunctionRef<Result(Args...)> {
 public:
  template <typename Callable,
            typename = std::enable_if_t<!std::is_same_v<std::decay_t<Callable>, FunctionRef> &&
                                        !std::is_function_v<std::remove_reference_t<Callable>> &&
                                        std::is_invocable_r_v<Result, Callable&, Args...>>>
  FunctionRef(Callable&& callable)
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
        call_([](void* object, Args... args) -> Result {
          return (*static_cast<std::remove_reference_t<Callable>*>(object))(std::forward<Args>(args)...);
        })
  {
  }

  // A plain function, kept as its address.
  FunctionRef(Result (*function)(Args...))
      : object_(reinterpret_cast<void*>(function)),
        call_([](void* object, Args... args) -> Result {
          return reinterpret_cast<Result (*)(Args...)>(object)(std::forward<Args>(args)...);
        })
  {
  }

  Result operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

 private:
  void* object_;
  Result (*call_)(void*, Args...);
};
