#pragma once

// IAISightTargetInterface: a target that answers the sight test itself (which points to trace,
// how strongly it is seen). Sight calls the form with a context; its default answers from the
// older form.

#include "CoreMinimal.h"
#include "Perception/AISense_Sight.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "AISightTargetInterface.generated.h"

class AActor;

// Who looks, from where, and whether it saw the target last time.
struct FCanBeSeenFromContext
{
	FVector ObserverLocation = FVector::ZeroVector;
	const AActor* IgnoreActor = nullptr;
	const bool* bWasVisible = nullptr;
};

UINTERFACE(MinimalAPI, meta = (CannotImplementInterfaceInBlueprint))
class UAISightTargetInterface : public UInterface
{
	GENERATED_BODY()
};

class IAISightTargetInterface
{
	GENERATED_BODY()

public:
	// True when seen from ObserverLocation; OutSeenLocation is the point seen, and every line of
	// sight trace made is counted in NumberOfLoSChecksPerformed (sight bounds traces per frame).
	virtual bool CanBeSeenFrom(const FVector& ObserverLocation, FVector& OutSeenLocation, int32& NumberOfLoSChecksPerformed, float& OutSightStrength,
		const AActor* IgnoreActor = nullptr, const bool* bWasVisible = nullptr, int32* UserData = nullptr) const;

	// The form sight calls: Visible when the older form says so, else NotVisible; nothing is
	// ever asked for asynchronously.
	virtual UAISense_Sight::EVisibilityResult CanBeSeenFrom(const FCanBeSeenFromContext& Context, FVector& OutSeenLocation, int32& OutNumberOfLoSChecksPerformed,
		int32& OutNumberOfAsyncLosCheckRequested, float& OutSightStrength, int32* UserData = nullptr) const;
};
