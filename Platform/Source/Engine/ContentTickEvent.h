#pragma once

class UClass;

// Whether content of the class implements its tick event (an actor's or a component's ReceiveTick), from
// the class's own cache of resolved functions: ticks alternate between classes, which one remembered
// class per call site would not hold. Native classes have no content and never do; callers test that
// first, inline, as most ticking classes are native.
bool HasContentTickEvent(const UClass& Class);
