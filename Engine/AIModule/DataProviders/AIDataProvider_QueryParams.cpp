/*
 * Looks a named float up in the query instance with the given request id and offers it as a float,
 * an int and a bool.
 */
#include "DataProviders/AIDataProvider_QueryParams.h"

#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/EnvQueryManager.h"

void UAIDataProvider_QueryParams::BindData(const UObject& Owner, int32 RequestId)
{
	// Cleared first, so a failed lookup cannot report an earlier bind's success.
	bFoundParam = false;
	const UEnvQueryManager* Manager = UEnvQueryManager::GetCurrent(&Owner);
	const FEnvQueryInstance* Instance = Manager ? Manager->FindQueryInstance(RequestId) : nullptr;
	const float* Found = Instance ? Instance->NamedParams.Find(ParamName) : nullptr;
	if (Found == nullptr)
	{
		return;
	}
	bFoundParam = true;
	FloatValue = *Found;
	// The cast drops the fraction: 2.9 becomes 2.
	IntValue = int32(*Found);
	BoolValue = *Found != 0.f;
}

FString UAIDataProvider_QueryParams::ToString(FName /*PropName*/) const
{
	return FString::Printf(TEXT("QueryParam.%s"), *ParamName.ToString());
}
