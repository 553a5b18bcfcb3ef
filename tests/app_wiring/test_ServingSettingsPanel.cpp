// The whole program serving a model-6 camera: a remote-control client's change reaches the
// camera through the settings panel of the main window, shown or not.

#include "DoubledProgram.h"
#include "settings_forms/FakeCaptureCamera.h"

#include <QTest>

class ServingSettingsPanel : public QObject
{
    Q_OBJECT
private slots:
    void aClientsRotationReachesTheCameraRegister()
    {
        auto camera = std::make_unique<FakeCaptureCamera>();
        FakeCaptureCamera *served = camera.get();
        kx::test::DoubledProgram program(std::make_unique<kx::test::FakeControllerNetwork>(), 6,
            QStringLiteral("1-2"), std::move(camera));
        MainForm &controller = program.controller();
        controller.SwitchResolutionSlot(0);
        controller.RTSPCommandPress(12, 1);
        controller.RTSPCommandPress(12, 3);
        QCOMPARE(served->calls,
            (QStringList { "WriteToASIC_TR100(8,3)", "WriteToASIC_TR100(8,1)" }));
    }
};

QTEST_MAIN(ServingSettingsPanel)
#include "test_ServingSettingsPanel.moc"
