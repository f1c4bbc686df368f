#pragma once

#include <vector>

#include "core/NQSingleton.h"
#include "platform/math/Vector3.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Ref.h"

namespace Orvane {

// The dotted line that shows where an aimed die will fly.
class TrajectoryPreview : public NQSingleton<TrajectoryPreview> {
public:
    static constexpr int SEGMENT_COUNT = 20;

    void SetLineRenderer(Platform::LineRenderer* lr) { _lr = lr; }

    // `force` has the components a die's aimed throw applies along the camera's right, world up and the camera's
    // forward, per unit of the die's mass; the line starts at `startPoint` and bends down with the world's gravity
    // and the die's own extra pull `gravity`, as the die's first 0.95 s of flight do.
    void UpdateTrajectory(const Platform::Vector3& force, float gravity, const Platform::Vector3& startPoint);
    void HideLine();

protected:
    void Start() override;

private:
    Platform::Ref<Platform::LineRenderer> _lr;
    std::vector<Platform::Vector3> _linePoints;
};

}  // namespace Orvane
