/*
 * Declares both templates so their mutually including headers can name each other; the void
 * defaults may appear only once.
 */
#pragma once

namespace platform {

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;

}  // namespace platform
