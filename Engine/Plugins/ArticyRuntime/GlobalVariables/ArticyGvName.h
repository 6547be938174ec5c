#pragma once

// FArticyGvName: a story variable's name, whole ("Approval.Isolde") and in its two parts. A full
// name is split at its first dot; an empty or undotted one leaves both parts empty, and by-name
// operations given such a name find nothing.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "ArticyGvName.generated.h"

USTRUCT(BlueprintType)
struct FArticyGvName
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName FullName;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName Namespace;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName Variable;

	FArticyGvName() = default;
	FArticyGvName(FName InFullName);
	FArticyGvName(FName InNamespace, FName InVariable);

	// Both parts present: only then can the name address a variable.
	bool IsValid() const { return !Namespace.IsNone() && !Variable.IsNone(); }

	bool operator==(const FArticyGvName& Other) const { return Namespace == Other.Namespace && Variable == Other.Variable; }
};
