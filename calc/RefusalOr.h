#pragma once

// What a check gives: the first refusal found, as the message the user reads, or the value it
// accepted; never both.

#include <string>
#include <utility>
#include <variant>

template <typename T> class TRefusalOr
{
public:
    static TRefusalOr Refused(std::string message)
    {
        return TRefusalOr(std::in_place_index<0>, std::move(message));
    }
    static TRefusalOr Accepted(T value) { return TRefusalOr(std::in_place_index<1>, std::move(value)); }

    bool IsAccepted() const { return m_result.index() == 1; }
    // Only valid on a refusal; throws std::bad_variant_access otherwise.
    const std::string& Refusal() const { return std::get<0>(m_result); }
    // Only valid on an acceptance; throws std::bad_variant_access otherwise.
    const T& Value() const { return std::get<1>(m_result); }

private:
    template <std::size_t I, typename V>
    TRefusalOr(std::in_place_index_t<I> index, V&& value) : m_result(index, std::forward<V>(value))
    {
    }
    std::variant<std::string, T> m_result;
};
