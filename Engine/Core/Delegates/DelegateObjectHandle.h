#pragma once

// Weak reference to a garbage-collected object, used by object-bound delegates.
// Core only declares it; the object module defines it on top of its weak object pointers:
//   explicit TDelegateObjectHandle(const UserClass* Object);
//   UserClass* Get() const;        // null once the object is dead
//   const void* GetRaw() const;    // the address it was made from, for matching bindings
template<typename UserClass>
struct TDelegateObjectHandle;
