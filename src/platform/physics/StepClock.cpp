// Box2D times the parts of every step for b2World::GetProfile and reads the clock several times
// for every island, and most bodies of a battle are islands of their own: a sixth of a crowded
// battle's step went to reading the clock. Nothing of the game reads that profile, so its clock
// stands still. These definitions take the place of the library's own, which it calls through its
// symbol table; they change no body, contact or step, only the profile's times, which stay 0.
// The browser build links Box2D whole into the program and keeps the library's own clock.
#include <box2d/b2_timer.h>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.0f; }

#endif
