#pragma once

// ADevCoverFight: the level script and the log of the cover-fight development map. It makes the
// player the robots' target, runs their cover query (circle points round the target) and hands
// each robot, through "CoverLocation", the free cover nearest the query's best points; the robots'
// tree claims it, waits for its turn and rises to shoot. The director plays what the robots'
// animation would: a rise when the tree reaches its "Rise" wait, hiding at its "Hide" wait. After
// PlayerWalkStart seconds the player walks to PlayerWalkTo. Every claim, permission, burst and
// release (with its reason) is logged.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DevCoverFight.generated.h"

class APawn;
class AReferencePointOnMap;
class UEnvQuery;
struct FEnvQueryResult;

UCLASS()
class ADevCoverFight : public AActor
{
	GENERATED_BODY()

public:
	ADevCoverFight(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere, Category = "Dev")
	TArray<TObjectPtr<APawn>> Robots;

	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<UEnvQuery> CoverQuery;

	UPROPERTY(EditAnywhere, Category = "Dev")
	float StartDelay = 0.5f;

	// A query point names the free cover standing this near it (flat distance).
	UPROPERTY(EditAnywhere, Category = "Dev")
	float CoverPickDistance = 500.0f;

	UPROPERTY(EditAnywhere, Category = "Dev")
	float PlayerWalkStart = 12.0f;

	UPROPERTY(EditAnywhere, Category = "Dev")
	FVector PlayerWalkTo = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Dev")
	float PlayerWalkSpeed = 250.0f;

private:
	struct FRobotWatch
	{
		TWeakObjectPtr<AReferencePointOnMap> Held;
		FString ActiveNode;
		bool bShooting = false;
		int32 Bursts = 0;
		bool bQueryRunning = false;
		double NextQueryTime = 0.0;
	};

	void Begin();
	void Watch(APawn& Robot, FRobotWatch& State);
	void AskForCover(APawn& Robot, FRobotWatch& State);
	void OnQueryFinished(TSharedPtr<FEnvQueryResult> Result);
	void WalkPlayer(float DeltaSeconds);
	double GetSeconds() const;

	TArray<FRobotWatch> Watches;
	bool bBegun = false;
	bool bPlayerWalking = false;
	bool bPlayerArrived = false;
};
