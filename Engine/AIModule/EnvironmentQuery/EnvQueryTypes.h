#pragma once

// Small types shared by environment queries: the enums that set up tests and runs, one item of a
// result, the result itself, trace and direction settings, named parameters and the data a
// context hands over.

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "Delegates/Delegate.h"
#include "CollisionShape.h"
#include "Engine/EngineTypes.h"
#include "Templates/SharedPointer.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "EnvQueryTypes.generated.h"

class AActor;
class UEnvQueryContext;
class UEnvQueryItemType;
class UNavigationQueryFilter;

DECLARE_LOG_CATEGORY_EXTERN(LogEQS, Log, All);

UENUM()
namespace EEnvQueryStatus
{
	enum Type
	{
		Processing,
		Success,
		Failed,
		Aborted,
	};
}

// What a finished query keeps of its sorted items.
UENUM(BlueprintType)
namespace EEnvQueryRunMode
{
	enum Type
	{
		// The best item.
		SingleResult,
		// One item drawn from those scoring at least 95 % of the best.
		RandomBest5Pct,
		// One item drawn from those scoring at least 75 % of the best.
		RandomBest25Pct,
		// Every item that passed, best first.
		AllMatching,
	};
}

UENUM()
namespace EEnvTestPurpose
{
	enum Type
	{
		Filter,
		Score,
		FilterAndScore,
	};
}

UENUM()
namespace EEnvTestFilterType
{
	enum Type
	{
		// Passes at or above the lower threshold.
		Minimum,
		// Passes at or below the upper threshold.
		Maximum,
		// Passes between both thresholds.
		Range,
		// Boolean tests: passes when the result is the expected one.
		Match,
	};
}

UENUM()
namespace EEnvTestScoreEquation
{
	enum Type
	{
		Linear,
		Square,
		InverseLinear,
		SquareRoot,
		Constant,
	};
}

// How the results of several context entries for one item decide whether it passes.
UENUM()
namespace EEnvTestFilterOperator
{
	enum Type
	{
		AllPass,
		AnyPass,
	};
}

// How the passing results of several context entries for one item make its raw score.
UENUM()
namespace EEnvTestScoreOperator
{
	enum Type
	{
		AverageScore,
		MinScore,
		MaxScore,
		SumScore,
	};
}

// Cheaper tests run first, so costly ones see fewer items.
UENUM()
namespace EEnvTestCost
{
	enum Type
	{
		Low,
		Medium,
		High,
	};
}

// The base a test's raw scores are normalised from.
UENUM()
enum class EEQSNormalizationType : uint8
{
	// Zero (or the lowest score when it is negative).
	Absolute,
	// The lowest score of the items.
	RelativeToScores,
};

UENUM()
namespace EEnvQueryTrace
{
	enum Type
	{
		None,
		Navigation,
		GeometryByChannel,
	};
}

UENUM()
namespace EEnvTraceShape
{
	enum Type
	{
		Line,
		Box,
		Sphere,
		Capsule,
	};
}

UENUM()
namespace EEnvDirection
{
	enum Type
	{
		TwoPoints,
		Rotation,
	};
}

UENUM()
enum class EAIParamType : uint8
{
	Float,
	Int,
	Bool,
};

namespace EEnvItemStatus
{
	enum Type
	{
		Passed,
		Failed,
	};
}

// How generators and tests trace and project: on the navigation mesh, through the world's
// collision by channel, or not at all.
USTRUCT(BlueprintType)
struct FEnvTraceData
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, Category = Trace)
	TEnumAsByte<EEnvQueryTrace::Type> TraceMode = EEnvQueryTrace::None;

	UPROPERTY(EditDefaultsOnly, Category = Trace)
	TSubclassOf<UNavigationQueryFilter> NavigationFilter;

	// Projection reaches this far below and above a point.
	UPROPERTY(EditDefaultsOnly, Category = Trace)
	float ProjectDown = 1024.f;
	UPROPERTY(EditDefaultsOnly, Category = Trace)
	float ProjectUp = 1024.f;

	// Shape extents; ExtentX is also the horizontal reach of a navigation projection.
	UPROPERTY(EditDefaultsOnly, Category = Trace)
	float ExtentX = 10.f;
	UPROPERTY(EditDefaultsOnly, Category = Trace)
	float ExtentY = 0.f;
	UPROPERTY(EditDefaultsOnly, Category = Trace)
	float ExtentZ = 0.f;

	// Added to the height of every projected point.
	UPROPERTY(EditDefaultsOnly, Category = Trace)
	float PostProjectionVerticalOffset = 0.f;

	UPROPERTY(EditDefaultsOnly, Category = Trace)
	TEnumAsByte<ETraceTypeQuery> TraceChannel = TraceTypeQuery1;

	UPROPERTY(EditDefaultsOnly, Category = Trace)
	TEnumAsByte<EEnvTraceShape::Type> TraceShape = EEnvTraceShape::Line;

	UPROPERTY(EditDefaultsOnly, Category = Trace)
	bool bTraceComplex = false;

	UPROPERTY(EditDefaultsOnly, Category = Trace)
	bool bOnlyBlockingHits = true;

	void SetGeometryOnly() { TraceMode = EEnvQueryTrace::GeometryByChannel; }
	void SetNavmeshOnly() { TraceMode = EEnvQueryTrace::Navigation; }

	ECollisionChannel GetCollisionChannel() const;
	// The shape a sweep uses (a line gives an empty shape).
	FCollisionShape GetCollisionShape() const;
};

// A direction from a context: from one context's location to another's, or a context's rotation.
USTRUCT(BlueprintType)
struct FEnvDirection
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, Category = Direction)
	TSubclassOf<UEnvQueryContext> LineFrom;
	UPROPERTY(EditDefaultsOnly, Category = Direction)
	TSubclassOf<UEnvQueryContext> LineTo;
	UPROPERTY(EditDefaultsOnly, Category = Direction)
	TSubclassOf<UEnvQueryContext> Rotation;
	UPROPERTY(EditDefaultsOnly, Category = Direction)
	TEnumAsByte<EEnvDirection::Type> DirMode = EEnvDirection::TwoPoints;
};

// A named query parameter; ints and bools travel as floats.
USTRUCT(BlueprintType)
struct FEnvNamedValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = Param)
	FName ParamName;
	UPROPERTY(EditAnywhere, Category = Param)
	EAIParamType ParamType = EAIParamType::Float;
	UPROPERTY(EditAnywhere, Category = Param)
	float Value = 0.f;
};

// What a context yields: values of one item type, packed.
struct FEnvQueryContextData
{
	TSubclassOf<UEnvQueryItemType> ValueType;
	int32 NumValues = 0;
	TArray<uint8> RawData;
};

// One item of a query: its score and where its value sits in the raw data.
struct FEnvQueryItem
{
	float Score = 0.f;
	int32 DataOffset = 0;
	bool bIsDiscarded = false;

	FEnvQueryItem() = default;
	explicit FEnvQueryItem(int32 InDataOffset) : DataOffset(InDataOffset) {}
};

// What a finished query hands back: its items best first (only those that passed), with scores
// normalised to 0..1.
struct FEnvQueryResult
{
	TArray<FEnvQueryItem> Items;
	TSubclassOf<UEnvQueryItemType> ItemType;
	TArray<uint8> RawData;
	// The option of the query that produced the items.
	int32 OptionIndex = 0;
	int32 QueryID = 0;
	TWeakObjectPtr<UObject> Owner;

	EEnvQueryStatus::Type GetStatus() const { return Status; }
	bool IsFinished() const { return Status != EEnvQueryStatus::Processing; }
	bool IsAborted() const { return Status == EEnvQueryStatus::Aborted; }
	bool IsSuccessful() const { return Status == EEnvQueryStatus::Success; }

	float GetItemScore(int32 Index) const { return Items.IsValidIndex(Index) ? Items[Index].Score : 0.f; }
	// Null when the items are not actors or the actor is gone.
	AActor* GetItemAsActor(int32 Index) const;
	// The zero vector when the items have no location.
	FVector GetItemAsLocation(int32 Index) const;
	void GetAllAsActors(TArray<AActor*>& OutActors) const;
	void GetAllAsLocations(TArray<FVector>& OutLocations) const;

	virtual ~FEnvQueryResult() = default;

protected:
	friend class UEnvQueryManager;
	EEnvQueryStatus::Type Status = EEnvQueryStatus::Processing;
};

// Told when a query finishes, from the query manager's tick.
DECLARE_DELEGATE_OneParam(FQueryFinishedSignature, TSharedPtr<FEnvQueryResult>);
