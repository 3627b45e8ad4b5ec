#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

/// A coroutine that spans frames: hand it to `Component::StartRoutine`, and wait in it with `co_await Until(...)`.
/// It ends with its component. Its parameters outlive the caller, so take them by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> ready;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;

    ~Routine()
    {
        if (handle)
            handle.destroy();
    }

    bool Done() const { return handle.done(); }

    /// Runs on to the next wait, if what it waits for has come.
    void Poll()
    {
        const promise_type& promise = handle.promise();
        if (Done() || (promise.ready && !promise.ready()))
            return;
        handle.resume();
        if (promise.error)
            std::rethrow_exception(promise.error);
    }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Suspends a routine until a later poll finds the condition true. Routines are polled once a frame.
class Until : public std::suspend_always {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    void await_suspend(Routine::Handle routine) { routine.promise().ready = std::move(condition); }

private:
    std::function<bool()> condition;
};
