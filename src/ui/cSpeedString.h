#pragma once

#include <any>
#include <concepts>
#include <limits>
#include <string>
#include <string_view>

/// A reusable builder for texts that change every frame. Once its buffer is large enough it allocates nothing.
class cSpeedString {
public:
    explicit cSpeedString(int capacity);

    int Length() const { return static_cast<int>(m_buffer.size()); }
    int Capacity() const { return m_charsCapacity; }
    bool IsEmpty() const { return m_buffer.empty(); }
    /// The text itself, valid until the next change.
    const std::string& ToString() const { return m_buffer; }

    cSpeedString& Clear();
    cSpeedString& Append(std::string_view value);
    cSpeedString& Append(int value);
    /// Appends a number with `separator` between its groups of three digits.
    cSpeedString& Append(int value, char separator);
    /// Appends anything that has a text form.
    template <class T>
    requires requires(const T& value) { value.ToString(); }
    cSpeedString& Append(const T& value) { return Append(std::string_view(value.ToString())); }
    /// Replaces every occurrence, left to right; inserted text is not searched again.
    cSpeedString& Replace(std::string_view oldStr, std::string_view newStr);

    /// Makes the text the given pieces, one after another.
    template <class... Pieces>
    void Set(const Pieces&... pieces) {
        Clear();
        (Append(pieces), ...);
    }

    /// Whether the value differs from the one seen last time, so that a text is rebuilt only when it must be.
    bool IsModified(int newControlValue);
    template <std::equality_comparable T>
    bool IsModified(const T& newControlValue) {
        const T* last = std::any_cast<T>(&m_valueControl);
        if (last && *last == newControlValue)
            return false;
        m_valueControl = newControlValue;
        return true;
    }

    /// Makes room for that many more characters, at least doubling the buffer when it grows.
    void ReallocateIFN(int nbCharsToAdd);

private:
    std::string m_buffer;
    int m_charsCapacity;
    std::string m_replacement;
    std::any m_valueControl;
    int m_valueControlInt = std::numeric_limits<int>::min();
};
