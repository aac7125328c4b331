#include "platform/ui/IdleTask.h"

#include <QTimer>

struct CIdleTask::Impl {
    QTimer timer;
    std::function<bool()> step;
    unsigned generation = 0;  // counts the steps started
};

CIdleTask::CIdleTask() : m_pImpl(std::make_unique<Impl>())
{
    m_pImpl->timer.setInterval(0);
    QObject::connect(&m_pImpl->timer, &QTimer::timeout, [impl = m_pImpl.get()] {
        // The step may start another step or stop itself while it runs.
        const unsigned generation = impl->generation;
        const std::function<bool()> step = impl->step;
        if ((!step || step()) && impl->generation == generation) {
            impl->timer.stop();
            impl->step = nullptr;
        }
    });
}

CIdleTask::~CIdleTask() = default;

void CIdleTask::Start(std::function<bool()> step)
{
    ++m_pImpl->generation;
    m_pImpl->step = std::move(step);
    m_pImpl->timer.start();
}

void CIdleTask::Stop()
{
    ++m_pImpl->generation;
    m_pImpl->timer.stop();
    m_pImpl->step = nullptr;
}
