#pragma once

// UAsyncRequestWeaponSwitch: makes a spawner's pawn switch to a weapon (none: its default one).

#include "CoreMinimal.h"
#include "LevelFlow/AsyncActionRequest.h"

#include "AsyncRequestWeaponSwitch.generated.h"

class AWeapon;

UCLASS()
class UAsyncRequestWeaponSwitch : public UAsyncActionRequest
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Spawning", meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject"))
	static UAsyncRequestWeaponSwitch* RequestWeaponSwitch(UObject* WorldContextObject, AActor* Spawner, AWeapon* WeaponToSwitchTo);

	void EndRequest() override;

	AWeapon* WeaponToSwitchTo = nullptr;
};
