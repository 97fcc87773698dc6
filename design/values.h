// values: the design run's 64-bit values, as it leaves them (design::run
// returns them in its Outcome), for callers that hold the run to properties
// its printed text rounds away.
#ifndef DESIGN_VALUES_H
#define DESIGN_VALUES_H

#include <cstdint>

namespace design {

struct Values {
  double major;
  std::int16_t nsub;
  double least;
  double mdiv;
  std::int16_t nvern;
  double proposal;  // the span proposed, the default of the span question
  double vspan;     // the span the user kept or typed
  bool typed_span;  // the span answer was a number (not the default kept)
  double vdiv;
  bool reported;  // the run reached its last report line
  bool warned;    // and said the span does not make a working vernier
};

}  // namespace design

#endif  // DESIGN_VALUES_H
