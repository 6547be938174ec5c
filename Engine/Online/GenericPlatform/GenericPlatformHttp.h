#pragma once

// Text encodings for URLs and form bodies.

#include "CoreMinimal.h"

struct FGenericPlatformHttp
{
	// Percent-encoding: the unreserved characters (letters, digits, "-", ".", "_", "~") stay,
	// every other UTF-8 byte becomes "%XX" in upper-case hexadecimal.
	static FString UrlEncode(const FString& Text);
	// Decodes every "%XX" (either case); a "%" not followed by two hexadecimal digits, and "+",
	// stay as they are.
	static FString UrlDecode(const FString& Text);
	// A value of an application/x-www-form-urlencoded body: letters, digits, "*", "-", ".", "_"
	// stay, a space becomes "+", every other UTF-8 byte "%XX".
	static FString FormUrlEncode(const FString& Text);
};

using FPlatformHttp = FGenericPlatformHttp;
