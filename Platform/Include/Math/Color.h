/*
 * Stores a colour as four floats or as four bytes. Both types take R, G, B and an optional alpha
 * that defaults to opaque, compare channel by channel without a tolerance, and offer the same
 * named constants. Neither converts into the other.
 */
#pragma once

#include "CoreTypes.h"

/** Linear-space colour with float channels. */
struct FLinearColor
{
	/* Alpha starts at 0 too, so a default-constructed colour equals Transparent, not Black, whose
	   alpha is 1. */
	float R = 0.0f;
	float G = 0.0f;
	float B = 0.0f;
	float A = 0.0f;

	static const FLinearColor White;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;

	constexpr FLinearColor() = default;
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}

	constexpr bool operator==(const FLinearColor& Other) const = default;
};

/* The constants are defined out here because the struct must be complete before a constexpr object
   of it can exist; inline lets several translation units include them. */
inline constexpr FLinearColor FLinearColor::White(1.0f, 1.0f, 1.0f);
inline constexpr FLinearColor FLinearColor::Black(0.0f, 0.0f, 0.0f);
inline constexpr FLinearColor FLinearColor::Transparent(0.0f, 0.0f, 0.0f, 0.0f);
inline constexpr FLinearColor FLinearColor::Red(1.0f, 0.0f, 0.0f);
inline constexpr FLinearColor FLinearColor::Green(0.0f, 1.0f, 0.0f);
inline constexpr FLinearColor FLinearColor::Blue(0.0f, 0.0f, 1.0f);
inline constexpr FLinearColor FLinearColor::Yellow(1.0f, 1.0f, 0.0f);

/** 8-bit sRGB colour; the channels sit in memory in B, G, R, A order as in the engine. */
struct FColor
{
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 0;

	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;

	constexpr FColor() = default;
	/* Arguments come in R, G, B, A order but are stored as B, G, R, A: FColor(255, 0, 0) lies in
	   memory as 0, 0, 255, 255. */
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}

	constexpr bool operator==(const FColor& Other) const = default;
};

inline constexpr FColor FColor::White(255, 255, 255);
inline constexpr FColor FColor::Black(0, 0, 0);
inline constexpr FColor FColor::Transparent(0, 0, 0, 0);
inline constexpr FColor FColor::Red(255, 0, 0);
inline constexpr FColor FColor::Green(0, 255, 0);
inline constexpr FColor FColor::Blue(0, 0, 255);
inline constexpr FColor FColor::Yellow(255, 255, 0);
