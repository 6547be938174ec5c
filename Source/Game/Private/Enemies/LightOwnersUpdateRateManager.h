#pragma once

// ULightOwnersUpdateRateManager: the single manager of the actors that own dynamic lights; the
// game state ticks it every frame. For now its tick only lets go of owners that are gone. Its
// members are forgotten at the map-scoped reset.

#include "CoreMinimal.h"
#include "Containers/Array.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "LightOwnersUpdateRateManager.generated.h"

class AActor;

UCLASS()
class ULightOwnersUpdateRateManager : public UObject
{
	GENERATED_BODY()

public:
	// The manager, created on first use and kept in the root set for the rest of the process.
	static ULightOwnersUpdateRateManager* Get();

	// Adds Member once.
	void RegisterMember(AActor* Member);

	UFUNCTION()
	void UnRegisterMember(AActor* Member);

	// Updates the registered light owners: drops those that are gone.
	void Tick();

	// Forgets every member (end of a map).
	void Reset();

	const TArray<TWeakObjectPtr<AActor>>& GetMembers() const { return Members; }

private:
	TArray<TWeakObjectPtr<AActor>> Members;
};
