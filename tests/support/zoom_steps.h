// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window tests run at every step of the View menu's zoom: the layout's twips convert
// through it.

#include <gtest/gtest.h>

#include <string>

#include "kit/zoom.h"

namespace teeroll::testing {

// Sets the zoom for one test and puts 100 % back after it.
class ScopedZoom {
public:
    explicit ScopedZoom(double zoom) { SetZoom(zoom); }
    ~ScopedZoom() { SetZoom(1.0); }
    ScopedZoom(const ScopedZoom&) = delete;
    ScopedZoom& operator=(const ScopedZoom&) = delete;
};

inline std::string ZoomStepName(const ::testing::TestParamInfo<double>& info) {
    return "Zoom" + std::to_string(int(info.param * 100 + 0.5));
}

#define TEEROLL_AT_EVERY_ZOOM(Suite) \
    INSTANTIATE_TEST_SUITE_P(EveryStep, Suite, ::testing::ValuesIn(::teeroll::kZoomSteps), \
                             ::teeroll::testing::ZoomStepName)

}  // namespace teeroll::testing
