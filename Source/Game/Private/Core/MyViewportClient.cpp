#include "Core/MyViewportClient.h"

UMyViewportClient::UMyViewportClient(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
