#include "LevelFlow/InvestigationPointOverlapClient.h"

UInvestigationPointOverlapClient::UInvestigationPointOverlapClient(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
