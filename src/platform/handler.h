#pragma once

#include <utility>

// Every handler of the control kit runs through here: a control runs its
// handler only when one is bound, and the count lets a test see whether any
// handler ran while, say, a form was built.
namespace Handler {
inline int runs = 0;

template <class Fn, class... Args>
void run(const Fn &handler, Args &&...args)
{
    if (handler) {
        ++runs;
        handler(std::forward<Args>(args)...);
    }
}

// For handlers that answer: their answer, or `otherwise` when none is bound.
template <class Result, class Fn, class... Args>
Result ask(Result otherwise, const Fn &handler, Args &&...args)
{
    if (!handler)
        return otherwise;
    ++runs;
    return handler(std::forward<Args>(args)...);
}
} // namespace Handler
