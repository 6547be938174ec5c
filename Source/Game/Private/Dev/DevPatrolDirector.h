#pragma once

// ADevPatrolDirector: the director of the patrol development map. It hands each AI its route (in
// the foreground, or as a soft background patrol), plays the behaviour tree's secondary move-to
// for the waypoint legs (each pending leg becomes a move of the AI's controller), and logs every
// waypoint picked and reached, each state of the patrols, the linked points taken and released and
// the routes' ends. At set times the player's pawn walks into the trigger waypoint's trigger, the
// event waypoint gets its leave event, and the player comes near the soft background patroller.

#include "CoreMinimal.h"
#include "AI/WaypointSystem.h"
#include "GameFramework/Actor.h"

#include "DevPatrolDirector.generated.h"

class AAICharacter;
class AAIWaypoint;
class ABaseAIController;

USTRUCT()
struct FDevPatrolOrder
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<AAICharacter> Pawn = nullptr;

	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<AAIWaypoint> Start = nullptr;

	// A soft background patrol, dropped when the AI's target comes near.
	UPROPERTY(EditAnywhere, Category = "Dev")
	bool bSoftBackground = false;
};

UCLASS()
class ADevPatrolDirector : public AActor
{
	GENERATED_BODY()

public:
	ADevPatrolDirector(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere, Category = "Dev")
	TArray<FDevPatrolOrder> Orders;

	// The trigger of the trigger waypoint, entered by the player after TriggerSeconds.
	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<AActor> Trigger = nullptr;

	UPROPERTY(EditAnywhere, Category = "Dev")
	float TriggerSeconds = 6.f;

	// The AI that receives its waypoint-leave event after EventSeconds.
	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<AAICharacter> EventPawn = nullptr;

	UPROPERTY(EditAnywhere, Category = "Dev")
	float EventSeconds = 10.f;

	// The player walks up to ApproachLocation after ApproachSeconds; the soft patroller notices.
	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<AAICharacter> ApproachedPawn = nullptr;

	UPROPERTY(EditAnywhere, Category = "Dev")
	FVector ApproachLocation = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Dev")
	float ApproachSeconds = 8.f;

	UFUNCTION()
	void OnWaypointPicked(AAIWaypoint* Waypoint);
	UFUNCTION()
	void OnWaypointReached(AAIWaypoint* Waypoint);
	UFUNCTION()
	void OnPathFinished(AAIWaypoint* LastWaypoint);

private:
	void IssueLegs(ABaseAIController& Controller) const;
	void Report(int32 Index);

	struct FWatch
	{
		EWaypointSystemState State = EWaypointSystemState::STOPPED;
		TWeakObjectPtr<AActor> Held;
		bool bBackground = false;
		bool bMontage = false;
	};
	TArray<FWatch> Watches;
	float Elapsed = 0.f;
	bool bTriggered = false;
	bool bEventSent = false;
	bool bApproached = false;
};
