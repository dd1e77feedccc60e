#pragma once

// What a check gives: the first refusal found, as the message the user reads, or the value it
// accepted; never both.

#include <string>
#include <utility>
#include <variant>

struct TCheckedValues;
struct TModelSettings;

// The names the input checks' callers have always read their values by.
template <typename Self, typename T> struct TRefusalOrNames
{
};
template <typename Self> struct TRefusalOrNames<Self, TCheckedValues>
{
    const TCheckedValues& Values() const { return static_cast<const Self*>(this)->Value(); }
};
template <typename Self> struct TRefusalOrNames<Self, TModelSettings>
{
    const TModelSettings& Settings() const { return static_cast<const Self*>(this)->Value(); }
};

template <typename T> class TRefusalOr : public TRefusalOrNames<TRefusalOr<T>, T>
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
