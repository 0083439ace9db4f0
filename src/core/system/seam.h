#pragma once

// A service behind a seam: production's implementation unless a test has
// installed another.
template <class Service>
class Seam
{
public:
    static Service &get(Service &production) { return s_installed ? *s_installed : production; }
    static void install(Service *service) { s_installed = service; }

private:
    static inline Service *s_installed = nullptr;
};
