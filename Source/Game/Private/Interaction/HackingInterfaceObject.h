#pragma once

// AHackingInterfaceObject: a hacking terminal in the level. Objects it controls (turrets) register
// with it; a successful hack is announced with the number of hacking perks the player unlocked.
// Still partial: the hacking minigame itself comes with the terminal's interaction.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "HackingInterfaceObject.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnHackingObjectConstructed);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnHackingObjectDeactivated);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnHackingSucceeded, AActor*, InstigatorActor, uint8, PerksUnlocked);

UCLASS(Blueprintable)
class AHackingInterfaceObject : public AActor
{
	GENERATED_BODY()

public:
	AHackingInterfaceObject(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Owning is kept until Unregister or until the object's play ends.
	UFUNCTION(BlueprintCallable, Category = "Hacking")
	void RegisterOwningObject(AActor* OwningObject);
	UFUNCTION(BlueprintCallable, Category = "Hacking")
	void UnregisterOwningObject(AActor* OwningObject);

	UFUNCTION()
	void OwningObjectEndPlay(AActor* Actor, EEndPlayReason::Type EndPlayReason);

	const TArray<TWeakObjectPtr<AActor>>& GetOwningObjects() const { return OwningObjects; }

	UPROPERTY(BlueprintAssignable, Category = "Hacking")
	FOnHackingObjectConstructed OnHackingObjectConstructed;
	UPROPERTY(BlueprintAssignable, Category = "Hacking")
	FOnHackingObjectDeactivated OnHackingObjectDeactivated;
	UPROPERTY(BlueprintAssignable, Category = "Hacking")
	FOnHackingSucceeded OnHackingSucceeded;

private:
	TArray<TWeakObjectPtr<AActor>> OwningObjects;
};
