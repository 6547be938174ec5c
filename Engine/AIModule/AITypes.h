#pragma once

// Small types shared by the AI module: move request ids, focus priorities, move requests and the
// answers to them, and the log categories.

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AITypes.generated.h"

class AActor;
class UNavigationQueryFilter;

DECLARE_LOG_CATEGORY_EXTERN(LogAINavigation, Log, All);

// Locations and rotations the AI code uses as "none".
struct FAISystem
{
	static const FVector InvalidLocation;
	static const FRotator InvalidRotation;
	static const FVector InvalidDirection;

	static bool IsValidLocation(const FVector& TestLocation);
	static bool IsValidRotation(const FRotator& TestRotation);
	static bool IsValidDirection(const FVector& TestVector);
};

// Names one move request of a path-following component.
USTRUCT(BlueprintType)
struct FAIRequestID
{
	GENERATED_BODY()

	FAIRequestID() = default;
	FAIRequestID(uint32 InRequestID) : RequestID(InRequestID) {}

	bool IsValid() const { return RequestID != InvalidRequestID; }
	uint32 GetID() const { return RequestID; }
	// Same request, or either side stands for any request.
	bool IsEquivalent(FAIRequestID Other) const { return IsValid() && Other.IsValid() && (RequestID == Other.RequestID || RequestID == AnyRequestID || Other.RequestID == AnyRequestID); }
	bool operator==(const FAIRequestID& Other) const { return RequestID == Other.RequestID; }
	operator uint32() const { return RequestID; }
	FString ToString() const { return FString::Printf(TEXT("%u"), RequestID); }

	static const uint32 AnyRequestID = 0;
	static const uint32 InvalidRequestID = uint32(-1);
	static const FAIRequestID AnyRequest;
	static const FAIRequestID CurrentRequest;
	static const FAIRequestID InvalidRequest;

private:
	UPROPERTY()
	uint32 RequestID = InvalidRequestID;
};

// Focus slots of an AI controller; the highest set slot wins.
namespace EAIFocusPriority
{
	typedef uint8 Type;

	inline constexpr Type Default = 0;
	inline constexpr Type Move = 1;
	inline constexpr Type Gameplay = 2;

	inline constexpr Type LastFocusPriority = Gameplay;
}

// The answer to a move request.
UENUM(BlueprintType)
namespace EPathFollowingRequestResult
{
	enum Type
	{
		Failed,
		AlreadyAtGoal,
		RequestSuccessful
	};
}

USTRUCT(BlueprintType)
struct FPathFollowingRequestResult
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, Category = "AI")
	FAIRequestID MoveId;

	UPROPERTY(BlueprintReadWrite, Category = "AI")
	TEnumAsByte<EPathFollowingRequestResult::Type> Code = EPathFollowingRequestResult::Failed;

	FPathFollowingRequestResult() = default;
	operator EPathFollowingRequestResult::Type() const { return Code; }
};

// A move to a location or an actor, with the options of the move.
USTRUCT()
struct FAIMoveRequest
{
	GENERATED_BODY()

	FAIMoveRequest();
	explicit FAIMoveRequest(const AActor* InGoalActor);
	explicit FAIMoveRequest(const FVector& InGoalLocation);

	FAIMoveRequest& SetNavigationFilter(TSubclassOf<UNavigationQueryFilter> Filter) { FilterClass = Filter; return *this; }
	FAIMoveRequest& SetUsePathfinding(bool bPathfinding) { bUsePathfinding = bPathfinding; return *this; }
	FAIMoveRequest& SetAllowPartialPath(bool bAllowPartial) { bAllowPartialPath = bAllowPartial; return *this; }
	FAIMoveRequest& SetProjectGoalLocation(bool bProject) { bProjectGoalOnNavigation = bProject; return *this; }
	FAIMoveRequest& SetCanStrafe(bool bStrafe) { bCanStrafe = bStrafe; return *this; }
	// The reach test counts the agent's radius: the move ends when the agent overlaps the goal.
	FAIMoveRequest& SetReachTestIncludesAgentRadius(bool bIncludeRadius) { bReachTestIncludesAgentRadius = bIncludeRadius; return *this; }
	// The reach test counts the goal actor's radius.
	FAIMoveRequest& SetReachTestIncludesGoalRadius(bool bIncludeRadius) { bReachTestIncludesGoalRadius = bIncludeRadius; return *this; }
	FAIMoveRequest& SetAcceptanceRadius(float Radius) { AcceptanceRadius = Radius; return *this; }
	FAIMoveRequest& SetUserFlags(int32 InUserFlags) { UserFlags = InUserFlags; return *this; }

	// Makes this a move to an actor (null leaves it unchanged).
	void SetGoalActor(const AActor* InGoalActor);
	// Makes this a move to a location.
	void SetGoalLocation(const FVector& InGoalLocation);
	// A new location for the goal (a projected one, say) without changing the kind of move.
	bool UpdateGoalLocation(const FVector& NewLocation) const;

	// A goal was set.
	bool IsValid() const { return bInitialized; }
	bool IsMoveToActor() const { return bMoveToActor; }
	AActor* GetGoalActor() const;
	FVector GetGoalLocation() const { return GoalLocation; }
	// The goal actor's location for a move to an actor, else the goal location.
	FVector GetDestination() const;

	bool IsUsingPathfinding() const { return bUsePathfinding; }
	bool IsUsingPartialPaths() const { return bAllowPartialPath; }
	bool IsProjectingGoal() const { return bProjectGoalOnNavigation; }
	bool CanStrafe() const { return bCanStrafe; }
	bool IsReachTestIncludingAgentRadius() const { return bReachTestIncludesAgentRadius; }
	bool IsReachTestIncludingGoalRadius() const { return bReachTestIncludesGoalRadius; }
	TSubclassOf<UNavigationQueryFilter> GetNavigationFilter() const { return FilterClass; }
	float GetAcceptanceRadius() const { return AcceptanceRadius; }
	int32 GetUserFlags() const { return UserFlags; }

	FString ToString() const;

protected:
	UPROPERTY()
	TWeakObjectPtr<AActor> GoalActor;

	// Mutable so a const request can take a projected goal.
	UPROPERTY()
	mutable FVector GoalLocation = FVector::ZeroVector;

	UPROPERTY()
	TSubclassOf<UNavigationQueryFilter> FilterClass;

	// Negative: the path-following component's default.
	UPROPERTY()
	float AcceptanceRadius = -1.f;

	UPROPERTY()
	int32 UserFlags = 0;

	UPROPERTY()
	uint8 bInitialized : 1;
	UPROPERTY()
	uint8 bMoveToActor : 1;
	UPROPERTY()
	uint8 bUsePathfinding : 1;
	UPROPERTY()
	uint8 bAllowPartialPath : 1;
	UPROPERTY()
	uint8 bProjectGoalOnNavigation : 1;
	UPROPERTY()
	uint8 bCanStrafe : 1;
	UPROPERTY()
	uint8 bReachTestIncludesAgentRadius : 1;
	UPROPERTY()
	uint8 bReachTestIncludesGoalRadius : 1;
};
