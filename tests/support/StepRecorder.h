// An animatable for timer tests: it notes the steps it is called with and runs
// an optional action in each call.
#ifndef STEPRECORDER_H
#define STEPRECORDER_H

#include <functional>
#include <vector>

#include "GUIAnimatable.h"

namespace zvtest
{

class StepRecorder : public CGUIAnimatable
{
public:
    void DoAnimate(const float& vTimes) override
    {
        m_avSteps.push_back(vTimes);
        if (m_kAction)
        {
            m_kAction();
        }
    }

    std::vector<float> m_avSteps;
    std::function<void()> m_kAction;
};

} // namespace zvtest

#endif
