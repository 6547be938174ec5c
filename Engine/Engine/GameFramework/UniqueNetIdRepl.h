#pragma once

// FUniqueNetIdRepl: the unique id of a networked player. There is no online identity here, so the
// id carries an optional string and is invalid when empty; it only keeps the login calls' shape.

#include "CoreMinimal.h"

struct FUniqueNetIdRepl
{
	FUniqueNetIdRepl() = default;
	explicit FUniqueNetIdRepl(const FString& InId)
		: Id(InId)
	{
	}

	bool IsValid() const { return !Id.IsEmpty(); }
	FString ToString() const { return Id; }

	bool operator==(const FUniqueNetIdRepl& Other) const { return Id == Other.Id; }

private:
	FString Id;
};
