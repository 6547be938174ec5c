#pragma once

// UAILookAtControlComponent: the AI controller's one entry for look-at requests; it hands each to
// the look-at components of the controlled pawn whose control scheme matches (NotDefined reaches
// all). So far it resets the look and tells the look-ats that a new target was chosen.

#include "CoreMinimal.h"
#include "Characters/Components/GameplaySystemControlScheme.h"
#include "Components/ActorComponent.h"

#include "AILookAtControlComponent.generated.h"

class AAIController;
class ULookAtComponent;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAILookAtControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAILookAtControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	void Deactivate() override;

	UFUNCTION(BlueprintCallable, Category = "AI|LookAt")
	virtual void ResetLookAt(bool bUseInterpolation, EGameplaySystemControlScheme ControlScheme);

	// The spotted enemy changed: every look-at aims precisely again.
	virtual void OnTargetChanged();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|LookAt")
	bool bShouldResetLookAtWhenDeactivates = true;

protected:
	TArray<ULookAtComponent*> GetPawnLookAtComponents() const;

	TWeakObjectPtr<AAIController> OwnerController;
};
