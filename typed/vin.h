// vin.h: the typed prompt, telling its caller where the value came from.
#ifndef TYPED_VIN_H
#define TYPED_VIN_H

namespace quorvel {

// vin, which it is, and whether the answer gave the value stored at dest:
// false when the default was stored (an empty or unreadable answer) and when
// nothing was stored at all (a refused text). A caller that holds a typed
// value to a rule it does not hold a default to needs to know.
//   "0.6" -> true     "" -> false     "abc" -> false (the default is stored)
bool vin_answered(const char* label, void* dest, const char* conv, double def, const char* units);

}  // namespace quorvel

#endif  // TYPED_VIN_H
