#include "view_fit.h"

#include <algorithm>

namespace {

// numerator / denominator rounded to the nearest whole number, halves up;
// both are zero or positive.
int RoundedQuotient(int numerator, int denominator) {
  return (2 * numerator + denominator) / (2 * denominator);
}

}  // namespace

CloudView FitCloudView(bool fitted, int width, int height) {
  CloudView view;
  view.Fitted = fitted;
  if (!fitted) {
    if (height == 0) height = 1;
    view.Width = width;
    view.Height = height;
    view.Aspect = static_cast<double>(width) / static_cast<double>(height);
    return view;
  }
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width * kScreenHeight >= height * kScreenWidth) {
    // Wider than 4:3: black on the left and the right.
    view.Height = height;
    view.Width = RoundedQuotient(height * kScreenWidth, kScreenHeight);
  } else {
    // Taller: black above and below.
    view.Width = width;
    view.Height = RoundedQuotient(width * kScreenHeight, kScreenWidth);
  }
  view.Left = (width - view.Width) / 2;
  view.Bottom = (height - view.Height) / 2;
  view.PointSize = std::max(kPointSize, RoundedQuotient(kPointSize * view.Height, kScreenHeight));
  return view;
}
