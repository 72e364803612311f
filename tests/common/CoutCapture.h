/*
 * Swaps std::cout's buffer for an in-memory string stream on construction and puts the old buffer
 * back on destruction, so a test can read or reset the captured output.
 */
#pragma once
// Collects what std::cout receives while the object lives.
#include <iostream>
#include <sstream>
#include <string>

class CoutCapture
{
public:
    CoutCapture() : m_saved(std::cout.rdbuf(m_text.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_saved); }
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;

    std::string Text() const { return m_text.str(); }
    void Clear() { m_text.str(std::string()); }

private:
    // Declared before m_saved so it is built first, since the constructor hands its buffer to
    // std::cout while initialising m_saved.
    std::ostringstream m_text;
    std::streambuf* m_saved;
};
