#pragma once

// Classes the VR hand tests build their worlds from: static blocks for floors, ledges, curbs and
// ceilings; a trigger box that notes who walked into it; a damage target; an interactive prop the
// hand's beam can hit; a hand with the collision its blueprint would give it; and the game mode
// with the VR controller and a plain player character.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "Characters/BaseCharacter.h"
#include "Interaction/InteractiveComponent.h"
#include "Player/VR/VRMotionController.h"

#include "VRMotionControllerTestTypes.generated.h"

UCLASS()
class AVRTestBlock : public AActor
{
	GENERATED_BODY()

public:
	AVRTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A block filling Min..Max.
	void Place(const FVector& Min, const FVector& Max);

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

UCLASS()
class AVRTestTrigger : public AActor
{
	GENERATED_BODY()

public:
	AVRTestTrigger(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	void NotifyActorBeginOverlap(AActor* OtherActor) override
	{
		Super::NotifyActorBeginOverlap(OtherActor);
		Visitors.Add(OtherActor);
	}

	UFUNCTION()
	void OnBoxBeginOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* /*OtherActor*/, UPrimitiveComponent* OtherComp, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
	{
		BoxEvents.Add(OtherComp);
	}

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	TArray<TWeakObjectPtr<AActor>> Visitors;
	TArray<TWeakObjectPtr<UPrimitiveComponent>> BoxEvents;
};

// Counts the damage it takes; its sphere answers the radial damage's overlap query as a pawn.
UCLASS()
class AVRTestDamageTarget : public AActor
{
	GENERATED_BODY()

public:
	AVRTestDamageTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	float TakeDamage(float DamageAmount, const FDamageEvent& /*DamageEvent*/, AController* /*EventInstigator*/, AActor* /*DamageCauser*/) override
	{
		Damages.Add(DamageAmount);
		return DamageAmount;
	}

	TArray<float> Damages;
};

UCLASS()
class UVRTestInteractiveComponent : public UInteractiveComponent
{
	GENERATED_BODY()

public:
	TArray<TWeakObjectPtr<AActor>> Interactors;

protected:
	void TryInteract(ABaseCharacter* Interactor) override { Interactors.Add(Interactor); }
};

// Something the beam can point at: a box blocking the widget-interaction channel, with an
// interactive component.
UCLASS()
class AVRTestProp : public AActor
{
	GENERATED_BODY()

public:
	AVRTestProp(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	UPROPERTY()
	TObjectPtr<UVRTestInteractiveComponent> Interactive;
};

// A hand as its blueprint would be: a small box the other hand's beam can hit.
UCLASS()
class AVRTestHand : public AVRMotionController
{
	GENERATED_BODY()

public:
	AVRTestHand(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> HandCollision;
};

UCLASS()
class AVRHandTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AVRHandTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	// After the platform's controller class from the config: the VR one.
	void PostInitProperties() override;
};
