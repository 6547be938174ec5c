#pragma once

// Teams: FGenericTeamId names a team (255 is none), IGenericTeamAgentInterface lets an actor or
// controller say which team it is on and how it feels about others. How two teams feel about each
// other is one process-wide solver the game may replace.

#include "CoreMinimal.h"
#include "Templates/Function.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "GenericTeamAgentInterface.generated.h"

class AActor;

UENUM(BlueprintType)
namespace ETeamAttitude
{
	enum Type : int
	{
		Friendly,
		Neutral,
		Hostile,
	};
}

USTRUCT(BlueprintType)
struct FGenericTeamId
{
	GENERATED_BODY()

	using FAttitudeSolverFunction = TFunction<ETeamAttitude::Type(FGenericTeamId, FGenericTeamId)>;

	FGenericTeamId(uint8 InTeamID = NoTeamId) : TeamID(InTeamID) {}

	operator uint8() const { return TeamID; }
	uint8 GetId() const { return TeamID; }
	bool operator==(const FGenericTeamId& Other) const { return TeamID == Other.TeamID; }
	bool operator!=(const FGenericTeamId& Other) const { return TeamID != Other.TeamID; }

	// The team of an actor: its own when it is a team agent, else its controller's when it is a
	// pawn; NoTeam otherwise.
	static FGenericTeamId GetTeamIdentifier(const AActor* TeamMember);
	// A's attitude towards B through A's team agent (or its controller's); Neutral when A has none.
	static ETeamAttitude::Type GetAttitude(const AActor* A, const AActor* B);
	// What the installed solver says of team A towards team B.
	static ETeamAttitude::Type GetAttitude(FGenericTeamId TeamA, FGenericTeamId TeamB);

	// Installs the solver every attitude question goes to, for the whole process.
	static void SetAttitudeSolver(const FAttitudeSolverFunction& Solver);
	// Back to the default: own team friendly, every other hostile.
	static void ResetAttitudeSolver();
	// The solver installed now (so it can be put back after a change).
	static FAttitudeSolverFunction GetAttitudeSolver();

	static constexpr uint8 NoTeamId = 255;
	static const FGenericTeamId NoTeam;

protected:
	UPROPERTY(Category = "TeamID", EditAnywhere, BlueprintReadWrite)
	uint8 TeamID = NoTeamId;
};

UINTERFACE(MinimalAPI, meta = (CannotImplementInterfaceInBlueprint))
class UGenericTeamAgentInterface : public UInterface
{
	GENERATED_BODY()
};

class IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	virtual void SetGenericTeamId(const FGenericTeamId& /*TeamID*/) {}
	virtual FGenericTeamId GetGenericTeamId() const { return FGenericTeamId::NoTeam; }
	// The solver's answer for this agent's team against Other's; Neutral when Other has no team
	// agent (on itself or, for a pawn, on its controller).
	virtual ETeamAttitude::Type GetTeamAttitudeTowards(const AActor& Other) const;
};
