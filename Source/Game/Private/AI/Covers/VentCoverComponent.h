#pragma once

// UVentCoverComponent: a robot that can hide in vent covers. It publishes whether it may use
// them, and once told to track the loss of its target it decides when the AI forgets the player:
// after a timer when the player drops out of sight, at once when the player is lost near a free
// cover, with the player's last known location blurred to a nearby navigable point.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "VentCoverComponent.generated.h"

class ABaseAIController;
class AController;
class APawn;
struct FTargetInfo;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UVentCoverComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UVentCoverComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	void InitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	void WriteCanUseVentCoverKey();
	// From now on losing sight of the player starts the forget timer.
	void BindTargetLost();
	// Back to idle: the forget timer runs on with what was left of it (at least 0.1 s).
	void UnbindTargetLost();
	// The AI was told it lost Actor: forgotten on the next tick, or once it drops out of sight.
	void HandleTargetLost(AActor* Actor);
	// Moves the record's last known location to a random navigable point near it when a free
	// cover is close (the player may be hiding there).
	void ScatterLostTargetLocation(FTargetInfo& Record) const;

	UFUNCTION()
	void OnTargetLost(APawn* UnSeenTarget, APawn* ControlledPawn);
	UFUNCTION()
	void OnTargetLostForgetPlayer(APawn* UnSeenTarget, APawn* ControlledPawn);
	UFUNCTION()
	void OnTargetSeen(APawn* SeenTarget, APawn* ControlledPawn, bool bTargetSeeUs);

	bool IsTargetLostBound() const { return bTargetLostBound; }
	double GetForgetTimerEndTime() const { return ForgetTimerEndTime; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Cover")
	bool bShouldUseVentCovers = false;

	// The delay of the forget timer.
	float ForgetPlayerTime = 10.0f;

	// Set while the robot hides in a vent cover.
	bool bIsInVentCover = false;

private:
	void OnCachedControllerSet(AController* NewController);
	// The player's record, when it is the current target at full attention.
	FTargetInfo* GetFullyAttendedPlayerRecord() const;
	// The lost-target delegate of the targets component fires for Target on the next tick.
	void ForgetOnNextTick(FTargetInfo& Record, APawn* Target) const;

	TWeakObjectPtr<ABaseAIController> Controller;
	double ForgetTimerEndTime = 0.0;
	FDelegateHandle CoverEnteredHandle;
	bool bTargetLostBound = false;
};
