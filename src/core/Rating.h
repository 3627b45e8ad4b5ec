#pragma once

/// Turns a rating into a factor that never reaches zero: +100 doubles, -100 halves.
constexpr float RatingFactor(float rating)
{
    return rating >= 0 ? (rating + 100) / 100 : 100 / (100 - rating);
}

/// The curve of defences: +100 halves the damage taken, -100 doubles it.
constexpr float InverseRatingFactor(float rating)
{
    return RatingFactor(-rating);
}
