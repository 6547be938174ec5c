#pragma once

// ADevAICombatDecisions: the shooting decisions of the AI-combat development map. After StartDelay
// it makes every pawn tagged DeciderTag aggressive against the player (registered with the
// aggressive activity manager, whose token limit it sets) and runs the AI's shooting control each
// frame. It logs every change of a weapon's verdict and of an AI's shooting token, steps the pawn
// tagged AllyTag into the first decider's line of fire and out again, slides the actor tagged
// WallTag into that line so the AI loses sight, and at KillTime kills the first decider, whose
// weapon drops as a pickup.

#include "CoreMinimal.h"
#include "AI/CanShootResult.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DevAICombatDecisions.generated.h"

class ABaseAIController;
class APawn;

UCLASS()
class ADevAICombatDecisions : public AActor
{
	GENERATED_BODY()

public:
	ADevAICombatDecisions(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	FName DeciderTag = TEXT("Decider");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	FName AllyTag = TEXT("Ally");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	FName WallTag = TEXT("SightWall");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	int32 MaximumShootingTokens = 2;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float StartDelay = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float AllyInTime = 3.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float AllyOutTime = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float WallInTime = 7.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float KillTime = 10.f;

private:
	void Start();
	void Report();
	void StepEvents();
	// Halfway between the first decider and the player, at Height above the ground line.
	FVector MidLine(double Height) const;

	struct FDecider
	{
		TWeakObjectPtr<APawn> Pawn;
		TWeakObjectPtr<ABaseAIController> Controller;
		TArray<ECanShootResult> LastResults;
		TArray<bool> LastFiring;
		bool bLastToken = true;
		bool bDropReported = false;
	};
	TArray<FDecider> Deciders;
	TWeakObjectPtr<APawn> Player;
	TWeakObjectPtr<AActor> Ally;
	TWeakObjectPtr<AActor> Wall;
	FVector AllyHome = FVector::ZeroVector;
	bool bStarted = false;
	bool bAllyIn = false;
	bool bAllyOut = false;
	bool bWallIn = false;
	bool bKilled = false;
	float Elapsed = 0.f;
};
