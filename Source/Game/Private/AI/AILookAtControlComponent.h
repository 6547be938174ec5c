#pragma once

// UAILookAtControlComponent: the AI controller's one entry for look-at requests. It hands each to
// the look-at components of the controlled pawn whose control scheme matches (NotDefined reaches
// all), and turns the whole pawn when the pawn has no look-at component. It also answers whether a
// place lies within the pawn's look range.

#include "CoreMinimal.h"
#include "Characters/Components/GameplaySystemControlScheme.h"
#include "Components/ActorComponent.h"

#include "AILookAtControlComponent.generated.h"

class AAIController;
class APawn;
class ULookAtComponent;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAILookAtControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAILookAtControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	void Deactivate() override;

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "AI|LookAt")
	void LookAtLocation(FVector Location, bool bSingleLookAt, EGameplaySystemControlScheme ControlScheme);
	virtual void LookAtLocation_Implementation(FVector Location, bool bSingleLookAt, EGameplaySystemControlScheme ControlScheme);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "AI|LookAt")
	void LookAtWithoutOffsetRequest(FVector Location, EGameplaySystemControlScheme ControlScheme);
	virtual void LookAtWithoutOffsetRequest_Implementation(FVector Location, EGameplaySystemControlScheme ControlScheme);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "AI|LookAt")
	void LookAtTarget(AActor* Target, EGameplaySystemControlScheme ControlScheme);
	virtual void LookAtTarget_Implementation(AActor* Target, EGameplaySystemControlScheme ControlScheme);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "AI|LookAt")
	void ResetLookAt(bool bUseInterpolation, EGameplaySystemControlScheme ControlScheme);
	virtual void ResetLookAt_Implementation(bool bUseInterpolation, EGameplaySystemControlScheme ControlScheme);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "AI|LookAt")
	void ResetLookAtLocation(FVector Location, EGameplaySystemControlScheme ControlScheme);
	virtual void ResetLookAtLocation_Implementation(FVector Location, EGameplaySystemControlScheme ControlScheme);

	// The main look-at component's current aim offset; zero without one.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure, Category = "AI|LookAt")
	FRotator GetLookatDirection() const;
	virtual FRotator GetLookatDirection_Implementation() const;

	// The spotted enemy changed: every look-at aims precisely again.
	virtual void OnTargetChanged();
	virtual void SetDuringRotInPlaceAnim(bool bDuring);

	UFUNCTION(BlueprintCallable, Category = "AI|LookAt")
	void BlockRootMotionTurns(bool bBlock);

	UFUNCTION(BlueprintCallable, Category = "AI|LookAt")
	void SetLookAtStopForced(bool bState);

	UFUNCTION(BlueprintCallable, Category = "AI|LookAt")
	void SetSingleLookAtPrecision(bool bState);

	// The first look-at component with a yaw range decides; true without one.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|LookAt")
	bool IsLocationInLookAtRange(FVector Location, float Epsilon) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|LookAt")
	bool IsLookAtLocationInLookAtRange(float Epsilon) const;

	// Any look-at component has a target that still exists.
	bool HasLookAtTarget() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|LookAt")
	bool bShouldResetLookAtWhenDeactivates = true;

protected:
	TArray<ULookAtComponent*> GetPawnLookAtComponents() const;
	APawn* GetControlledPawn() const;
	// Without look-at components: a flying pawn gets the rotation as its desired one, a pawn that
	// follows the controller's yaw turns at once; any other does not turn.
	void TurnPawnTowards(const FVector& Location) const;
	bool IsInRange(const ULookAtComponent& LookAt, const FVector& Location, float Epsilon) const;

	TWeakObjectPtr<AAIController> OwnerController;
};
