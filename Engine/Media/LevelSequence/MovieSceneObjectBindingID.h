#pragma once

// Ids that name an object binding of a sequence: the binding's guid, the (sub)sequence it lives
// in and whether that sequence id is relative to the referring sequence or to the root.

#include "CoreMinimal.h"
#include "Misc/Guid.h"
#include "UObject/ObjectMacros.h"

#include "MovieSceneObjectBindingID.generated.h"

USTRUCT(BlueprintType)
struct FMovieSceneSequenceID
{
	GENERATED_BODY()

	FMovieSceneSequenceID() = default;
	explicit FMovieSceneSequenceID(uint32 InValue) : Value(InValue) {}

	UPROPERTY()
	uint32 Value = 0;

	uint32 GetInternalValue() const { return Value; }

	friend bool operator==(FMovieSceneSequenceID A, FMovieSceneSequenceID B) { return A.Value == B.Value; }
	friend bool operator!=(FMovieSceneSequenceID A, FMovieSceneSequenceID B) { return A.Value != B.Value; }
	friend uint32 GetTypeHash(FMovieSceneSequenceID A) { return A.Value; }
};

namespace MovieSceneSequenceID
{
// The root sequence: the only one a level sequence without sub-sequences has.
inline const FMovieSceneSequenceID Root(0);
}

UENUM(BlueprintType)
enum class EMovieSceneObjectBindingSpace : uint8
{
	Local,
	Root,
};

USTRUCT(BlueprintType)
struct FMovieSceneObjectBindingID
{
	GENERATED_BODY()

	FMovieSceneObjectBindingID() = default;
	FMovieSceneObjectBindingID(const FGuid& InGuid, FMovieSceneSequenceID InSequenceID = MovieSceneSequenceID::Root,
		EMovieSceneObjectBindingSpace InSpace = EMovieSceneObjectBindingSpace::Local)
		: Guid(InGuid), SequenceID(InSequenceID.GetInternalValue()), Space(InSpace)
	{
	}

	bool IsValid() const { return Guid.IsValid(); }
	const FGuid& GetGuid() const { return Guid; }
	void SetGuid(const FGuid& InGuid) { Guid = InGuid; }
	FMovieSceneSequenceID GetSequenceID() const { return FMovieSceneSequenceID(uint32(SequenceID)); }
	EMovieSceneObjectBindingSpace GetBindingSpace() const { return Space; }

	friend bool operator==(const FMovieSceneObjectBindingID& A, const FMovieSceneObjectBindingID& B)
	{
		return A.Guid == B.Guid && A.SequenceID == B.SequenceID && A.Space == B.Space;
	}
	friend bool operator!=(const FMovieSceneObjectBindingID& A, const FMovieSceneObjectBindingID& B) { return !(A == B); }
	friend uint32 GetTypeHash(const FMovieSceneObjectBindingID& A) { return GetTypeHash(A.Guid) ^ uint32(A.SequenceID); }

private:
	UPROPERTY(EditAnywhere, Category = "Binding")
	FGuid Guid;

	UPROPERTY(EditAnywhere, Category = "Binding")
	int32 SequenceID = 0;

	UPROPERTY(EditAnywhere, Category = "Binding")
	EMovieSceneObjectBindingSpace Space = EMovieSceneObjectBindingSpace::Local;
};

// The bindings that carry one tag.
USTRUCT(BlueprintType)
struct FMovieSceneObjectBindingIDs
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Binding")
	TArray<FMovieSceneObjectBindingID> IDs;
};
