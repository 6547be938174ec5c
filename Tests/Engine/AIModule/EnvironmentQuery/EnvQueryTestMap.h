#pragma once

// The map every query test runs on: a 30 m floor with a navigation mesh, a wall across +X
// (x 580..620, |y| < 300, 2 m high), and a querier at the origin. Queries are made in code from
// the pieces of EnvQueryTestTypes.h and the engine's own.

#include "EnvQueryTestTypes.h"
#include "TestWorld.h"

#include "Components/BoxComponent.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/EnvQueryManager.h"
#include "EnvironmentQuery/EnvQueryRequest.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "NavigationSystem.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace EnvQueryTestMap
{
const FVector QuerierLocation(0.0, 0.0, 50.0);

class FQueryMap
{
public:
	FQueryMap()
		: World(FTestWorldOptions::WithoutPlayer())
	{
		AddBlock(FVector(0.0, 0.0, -10.0), FVector(1500.0, 1500.0, 10.0));
		AddBlock(FVector(600.0, 0.0, 100.0), FVector(20.0, 300.0, 100.0));
		if (UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World.GetWorld()))
		{
			NavSys->Build();
		}
		Querier = World.Spawn<AEQSTestQuerier>(AEQSTestQuerier::StaticClass(), FTransform(QuerierLocation));
		Manager = UEnvQueryManager::GetCurrent(World.GetWorld());
	}

	AEQSTestBlock* AddBlock(const FVector& Center, const FVector& Extent)
	{
		AEQSTestBlock* Block = World.Spawn<AEQSTestBlock>(AEQSTestBlock::StaticClass(), FTransform(Center));
		if (Block)
		{
			Block->Box->SetBoxExtent(Extent);
		}
		return Block;
	}

	AEQSTestMarker* AddMarker(const FVector& Location)
	{
		return World.Spawn<AEQSTestMarker>(AEQSTestMarker::StaticClass(), FTransform(Location));
	}

	template<class T>
	T* NewNode()
	{
		return NewObject<T>(GetTransientPackage());
	}

	UEnvQuery* MakeQuery(UEnvQueryGenerator* Generator, const TArray<UEnvQueryTest*>& Tests = {})
	{
		UEnvQuery* Query = NewObject<UEnvQuery>(GetTransientPackage());
		Query->AddOption(Generator, Tests);
		return Query;
	}

	// A generator of the given points, left where they are (no projection).
	UEQSTestGenerator_Points* MakePoints(const TArray<FVector>& Points)
	{
		UEQSTestGenerator_Points* Generator = NewNode<UEQSTestGenerator_Points>();
		Generator->Points = Points;
		Generator->ProjectionData.TraceMode = EEnvQueryTrace::None;
		return Generator;
	}

	// The query run to its end now; the instance, so tests can look at the per-test details.
	TSharedPtr<FEnvQueryInstance> RunInstant(UEnvQuery* Query, EEnvQueryRunMode::Type Mode = EEnvQueryRunMode::AllMatching, UObject* Owner = nullptr,
		const TMap<FName, float>& Params = {})
	{
		FEnvQueryRequest Request(Query, Owner ? Owner : Querier);
		for (const TPair<FName, float>& Param : Params)
		{
			Request.SetFloatParam(Param.Key, Param.Value);
		}
		return StaticCastSharedPtr<FEnvQueryInstance>(Manager->RunInstantQuery(Request, Mode));
	}

	FTestWorld World;
	AEQSTestQuerier* Querier = nullptr;
	UEnvQueryManager* Manager = nullptr;
};

// Degrees of (Point - Center) about the up axis, in (-180, 180].
inline double YawAround(const FVector& Center, const FVector& Point)
{
	return FMath::RadiansToDegrees(std::atan2(Point.Y - Center.Y, Point.X - Center.X));
}

// Difference of two yaws folded into [0, 180].
inline double YawDistance(double A, double B)
{
	double Delta = std::fmod(std::fabs(A - B), 360.0);
	return Delta > 180.0 ? 360.0 - Delta : Delta;
}

inline TArray<FVector> LocationsOf(const FEnvQueryResult& Result)
{
	TArray<FVector> Locations;
	Result.GetAllAsLocations(Locations);
	return Locations;
}
}
