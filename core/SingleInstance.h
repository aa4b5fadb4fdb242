#pragma once

#include "Exceptions.h"

#include <functional>

// The one open instance of a window, made on first use by an installed factory
// and forgotten when it is destroyed, so the next request makes a new one.
template <typename Window>
class SingleInstance
{
public:
    using Factory = std::function<Window *()>;

    Window &get()
    {
        if (!m_window && m_factory)
            m_window = m_factory();
        if (!m_window)
            throw NilObjectException("no window");
        return *m_window;
    }

    void setFactory(Factory factory) { m_factory = std::move(factory); }

    // A window made without the accessor becomes the instance when there is none.
    void adopt(Window *window)
    {
        if (!m_window)
            m_window = window;
    }

    void forget(const Window *window)
    {
        if (m_window == window)
            m_window = nullptr;
    }

private:
    Window *m_window = nullptr;
    Factory m_factory;
};
