/*
 * Defines the sentinels that stand for no location, rotation or direction, and the goal handling
 * of a move request. A request takes one goal, an actor or a point, and the setter that first
 * succeeds fixes which kind it is. The destination, the goal update and the log text then branch
 * on that kind.
 */
#include "AITypes.h"

#include "GameFramework/Actor.h"
#include "NavFilters/NavigationQueryFilter.h"
#include "Math/NumericLimits.h"

DEFINE_LOG_CATEGORY(LogAINavigation);

const FVector FAISystem::InvalidLocation = FVector(TNumericLimits<float>::Max());
const FRotator FAISystem::InvalidRotation = FRotator(TNumericLimits<float>::Max());
const FVector FAISystem::InvalidDirection = FVector::ZeroVector;

bool FAISystem::IsValidLocation(const FVector& TestLocation)
{
	// The strict comparison rejects InvalidLocation itself, whose components equal the limit. One
	// bad component is enough, and a NaN fails too because its comparison is false.
	const double Limit = TNumericLimits<float>::Max();
	return FMath::Abs(TestLocation.X) < Limit && FMath::Abs(TestLocation.Y) < Limit && FMath::Abs(TestLocation.Z) < Limit;
}

bool FAISystem::IsValidRotation(const FRotator& TestRotation)
{
	return TestRotation != InvalidRotation;
}

bool FAISystem::IsValidDirection(const FVector& TestVector)
{
	return IsValidLocation(TestVector) && !TestVector.IsZero();
}

const FAIRequestID FAIRequestID::AnyRequest(FAIRequestID::AnyRequestID);
// Shares id 0 with AnyRequest, so the two compare equal and both match any valid id in
// IsEquivalent.
const FAIRequestID FAIRequestID::CurrentRequest(FAIRequestID::AnyRequestID);
const FAIRequestID FAIRequestID::InvalidRequest(FAIRequestID::InvalidRequestID);

// The goal constructors delegate here first, so bInitialized is already false when their setter
// tests it.
FAIMoveRequest::FAIMoveRequest()
	: bInitialized(false)
	, bMoveToActor(false)
	, bUsePathfinding(true)
	, bAllowPartialPath(true)
	, bProjectGoalOnNavigation(true)
	, bCanStrafe(false)
	, bReachTestIncludesAgentRadius(true)
	, bReachTestIncludesGoalRadius(true)
{
	GoalLocation = FAISystem::InvalidLocation;
}

FAIMoveRequest::FAIMoveRequest(const AActor* InGoalActor)
	: FAIMoveRequest()
{
	SetGoalActor(InGoalActor);
}

FAIMoveRequest::FAIMoveRequest(const FVector& InGoalLocation)
	: FAIMoveRequest()
{
	SetGoalLocation(InGoalLocation);
}

void FAIMoveRequest::SetGoalActor(const AActor* InGoalActor)
{
	// The first goal wins: later calls to either setter change nothing. Null leaves bInitialized
	// false, so a goal can still be set afterwards.
	if (!bInitialized && InGoalActor != nullptr)
	{
		GoalActor = const_cast<AActor*>(InGoalActor);
		bMoveToActor = true;
		bInitialized = true;
	}
}

void FAIMoveRequest::SetGoalLocation(const FVector& InGoalLocation)
{
	if (!bInitialized)
	{
		GoalLocation = InGoalLocation;
		bMoveToActor = false;
		bInitialized = true;
	}
}

bool FAIMoveRequest::UpdateGoalLocation(const FVector& NewLocation) const
{
	if (bMoveToActor)
	{
		return false;
	}
	GoalLocation = NewLocation;
	return true;
}

AActor* FAIMoveRequest::GetGoalActor() const
{
	return bMoveToActor ? GoalActor.Get() : nullptr;
}

FVector FAIMoveRequest::GetDestination() const
{
	if (bMoveToActor)
	{
		const AActor* Goal = GoalActor.Get();
		// The weak pointer yields null once the actor is destroyed, so a request that was valid
		// can lose its destination.
		return Goal ? Goal->GetActorLocation() : FAISystem::InvalidLocation;
	}
	return GoalLocation;
}

FString FAIMoveRequest::ToString() const
{
	const AActor* Goal = GoalActor.Get();
	const FString GoalText = bMoveToActor ? (Goal ? Goal->GetName() : FString(TEXT("None"))) : GoalLocation.ToString();
	return FString::Printf(TEXT("%s(%s) Mode(%s) Filter(%s) AcceptanceRadius(%.1f%s)"),
		bMoveToActor ? TEXT("Actor") : TEXT("Location"), *GoalText,
		bUsePathfinding ? (bAllowPartialPath ? TEXT("partial path") : TEXT("complete path")) : TEXT("direct"),
		FilterClass ? *FilterClass->GetName() : TEXT("None"),
		AcceptanceRadius, bReachTestIncludesAgentRadius ? TEXT(" + agent") : TEXT(""));
}
