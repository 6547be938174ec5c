#pragma once

// URocketsShootingComponent: the rocket salvos of heavy enemies, fired from a weapon component of
// their own. A salvo plays the rockets montage; the montage's notification makes the weapon fire,
// every rocket shot counts the salvo down and the last one ends it, jumping the montage to its
// "End" section. An endless salvo (scripted fake shooting) ends when the controller's fake shooting
// ends or its data is cleared. It also answers whether a target lies within its aim's angle.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Delegates/IDelegateInstance.h"

#include "RocketsShootingComponent.generated.h"

class AActor;
class AController;
class UAnimMontage;
class UHealthComponent;
class UWeaponComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnRocketsShooting);

// What a heavy enemy hands the rocket component.
USTRUCT(BlueprintType)
struct FRocketsShootingParameters
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rockets")
	TObjectPtr<UAnimMontage> RocketsMontage;

	// Rockets per salvo.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rockets")
	int32 RocketsPerSet = 0;
};

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class URocketsShootingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	URocketsShootingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void UninitializeComponent() override;

	UPROPERTY(BlueprintAssignable, Category = "Rockets")
	FOnRocketsShooting OnShootingStarted;

	UPROPERTY(BlueprintAssignable, Category = "Rockets")
	FOnRocketsShooting OnShootingStopped;

	// Degrees; the users' aim test reads it.
	UPROPERTY(EditAnywhere, Category = "Rockets")
	float AcceptableHalfAngleToShootRocket = 15.f;

	// The weapon component is put under manual control; its rifle's shots count the salvo.
	UFUNCTION(BlueprintCallable, Category = "Rockets")
	void Setup(FRocketsShootingParameters InParameters, UWeaponComponent* WeaponComponent);

	UFUNCTION(BlueprintCallable, Category = "Rockets")
	void ShootRockets(bool bInfinite);

	UFUNCTION(BlueprintCallable, Category = "Rockets")
	void StopRockets(bool bChangeAnimSection);

	// The montage's firing point.
	UFUNCTION(BlueprintCallable, Category = "Rockets")
	void RocketsReady();

	UFUNCTION(BlueprintPure, Category = "Rockets")
	bool IsShootingRockets() const;

	// An endless salvo at Target under the controller's forced shooting for Time seconds.
	UFUNCTION(BlueprintCallable, Category = "Rockets")
	void SetFakeShootTargetWithRockets(AActor* Target, float Time);

	UFUNCTION()
	void OnRocketShot();
	UFUNCTION()
	void OnFakeShootingClearData();
	UFUNCTION()
	void OnFakeShootingStateChanged(bool bActive);
	UFUNCTION()
	void OnPossessed(AController* BaseAIController);
	UFUNCTION()
	void OnUnPossessed(AController* OldController);

	void SetRocketsCount(int32 Count) { Parameters.RocketsPerSet = Count; }

	// The target lies within AcceptableHalfAngleToShootRocket of the aim's yaw.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rockets")
	bool IsTargetInWeaponAngle(AActor* Target) const;

	const FRocketsShootingParameters& GetParameters() const { return Parameters; }
	UWeaponComponent* GetRocketsWeaponComponent() const { return RocketsWeaponComponent; }
	// Rockets left in the running salvo; -1 endless.
	int32 GetRocketsRemaining() const { return RocketsRemaining; }

private:
	bool IsOwnerAlive() const;
	void StartSalvo(bool bInfinite);

	FRocketsShootingParameters Parameters;
	UPROPERTY(Transient)
	TObjectPtr<UHealthComponent> HealthComponent;
	UPROPERTY(Transient)
	TObjectPtr<UWeaponComponent> RocketsWeaponComponent;
	int32 RocketsRemaining = 0;
	bool bShootingRockets = false;
	FDelegateHandle FakeShootingClearedHandle;
	FDelegateHandle FakeShootingStateHandle;
	FDelegateHandle RifleShotHandle;
	FDelegateHandle PossessedHandle;
	FDelegateHandle UnPossessedHandle;
	TWeakObjectPtr<AController> BoundController;
	TWeakObjectPtr<class ARifle> BoundRifle;
};
