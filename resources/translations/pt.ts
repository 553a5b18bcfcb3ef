<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 Os autores do Kestrix4K. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Transferir atualização</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>Manual e atualizações do Kestrix</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>Certifique-se de que está ligado à Internet. Prima o botão &quot;Transferir atualização&quot; para procurar na Internet o manual do utilizador e uma nova versão do software.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>Nome do ficheiro: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Criado: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Espessura da linha:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Tamanho do tipo de letra:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Tipo de letra:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Definições de anotação</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>Transparência:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>BaseCameraSettingForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Definições da câmara</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Tamanho de saída</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Modo de imagem</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Foto/Texto</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposição automática</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>Versão FW: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Equilíbrio de brancos auto</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Repor</translation>
    </message>
</context>
<context>
    <name>BrightnessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CaptureDiscard</name>
    <message>
        <source>It is a folder.</source>
        <translation>É uma pasta.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>Não é possível guardar em %1: %2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>Correio eletrónico</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>Unidade na nuvem</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>Armazenamento na nuvem</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>Rede social</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>O início de sessão não foi concluído no navegador.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>O início de sessão neste serviço não está configurado.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>O início de sessão não pôde aguardar o navegador.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>O início de sessão foi recusado.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>O serviço não permitiu o início de sessão.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>Não foi possível concluir o início de sessão.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Não foi possível abrir o navegador Web.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>carregamento cancelado.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>Carregamento concluído.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>O ficheiro é demasiado grande. Deve ter menos de 350 MB</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>O carregamento vai parar.
Volte a carregar os ficheiros.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>Não foi possível interpretar a resposta JSON.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>Verifique se a rede está a funcionar normalmente.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>Foi recebida uma resposta inesperada.
Volte a carregar os ficheiros.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>A sessão expirou. Inicie sessão novamente.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>Pretende continuar os últimos carregamentos?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Selecione pelo menos um ficheiro.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>Já selecionou %1 ficheiros.
Selecione menos de 30 ficheiros para carregar.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>Carregamento concluído. %1 de %2 ficheiros não chegaram.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> Falha ao carregar %1. Pretende continuar?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>Não foi possível abrir o ficheiro para leitura.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>Tem a certeza de que pretende parar o carregamento?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Escolha a frequência da rede elétrica</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (América do Norte e do Sul, Japão,
Coreia, Taiwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (outras regiões)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>FrameRateForm</name>
    <message>
        <source>StatusForm2</source>
        <translation>StatusForm2</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>IUrlOpener</name>
    <message>
        <source>No program is set up to open this link.</source>
        <translation>Nenhum programa está configurado para abrir esta ligação.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>Procurar fonte de vídeo</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Capturar imagem</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Captura em time-lapse</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Definições de anotação</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>Pretende parar o time-lapse?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>Pretende parar a gravação?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>A ligação foi interrompida.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Não há espaço livre suficiente no disco para guardar o ficheiro.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Falha ao guardar a imagem!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>Rede desligada</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Verifique a ligação de rede.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>Ligar IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>Não foi possível ligar ao servidor.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>Não foram recebidos dados do servidor.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>Verifique o segmento de rede.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapositivo</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscópio</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source> (HDMI 90</source>
        <translation> (HDMI 90</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source> (HDMI 270</source>
        <translation> (HDMI 270</translation>
    </message>
</context>
<context>
    <name>NV900SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapositivo</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscópio</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digital</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Focagem automática</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Mão livre</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Definições de anotação</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>Positivo/negativo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>Documento (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>Escrever ficheiro</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Não é possível abrir o ficheiro:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Não é possível escrever o ficheiro:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Tem a certeza de que pretende eliminar o ficheiro?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>O ficheiro não existe.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Não foi possível eliminar estes ficheiros:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>Não há nenhuma imagem entre os ficheiros marcados.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>Verifique se existe um programa de correio instalado e bem configurado.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Não é possível abrir a imagem.</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página seguinte</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> Ir para  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  Página , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>A página tem de ser 1.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>A página tem de estar entre 1 e </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>Verifique o dispositivo.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Não há espaço livre suficiente no disco para guardar o ficheiro.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Falha ao guardar a imagem!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>Pare o time-lapse, a gravação ou o congelamento.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Tem a certeza de que pretende eliminar o ficheiro?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Não é possível abrir a imagem.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>Nenhum programa está configurado para reproduzir este vídeo.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>Guarde a imagem com um nome terminado em .jpg ou .jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Não foi possível eliminar o ficheiro.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagem</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Imagem (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>Tem a certeza de que pretende sair? 
Time-lapse, gravação ou nuvem em curso.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>A carregar</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>Aguarde...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Time-lapse</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>Reinicie o dispositivo para aplicar a definição.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Definições da câmara</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lâmpada</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Gravar vídeo</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Mão livre</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Foco de luz</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>Partilha de imagem</translation>
    </message>
</context>
<context>
    <name>RTSPIPVer2Form</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>ligar a</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>Ligação IP manual</translation>
    </message>
</context>
<context>
    <name>RTSPIPWirelessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>ligar a</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>Verifique a ligação à base sem fios.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>Verifique a palavra-passe ou a ligação de rede.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>270</source>
        <translation>270</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>Este computador não suporta descodificação por hardware.
Reduza a resolução de saída da câmara de documentos.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Verifique se o controlador de áudio funciona normalmente.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>Foram ignoradas %1 imagens porque o computador não acompanhou.
A gravação em %2 é mantida e reproduz à velocidade real.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>A gravação terminou antes do tempo: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>a câmara foi perdida</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>a pasta %1 já não existe</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>não foi possível escrever o ficheiro (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>O que foi gravado até então está em %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>Câmara de documentos USB</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>Câmara de documentos sem fios</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>Servidor de partilha de imagem</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>Procurar</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>Definições da câmara</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Definições da câmara</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Focagem automática</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>AF mãos livres</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focagem</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposição automática</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Ligado</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Desligado</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Equilíbrio de brancos auto</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Texto</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Foto</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Texto</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>   0 ° </source>
        <translation>   0 ° </translation>
    </message>
    <message>
        <source> 180 ° </source>
        <translation> 180 ° </translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Inverter</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Espelhar</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Tamanho de saída</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Frequência da rede</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60Hz</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Versão FW:</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Taxa de fotogramas alta</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Taxa de fotogramas média</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Taxa de fotogramas baixa</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>Reinicie o RV-300 para aplicar a definição.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>Não foi possível guardar as definições em %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapositivo</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscópio</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>O intervalo tem de estar entre 1 e 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>A duração tem de estar entre 1 e 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>O número de fotogramas tem de estar entre 1 e 1000.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>Só são permitidas letras latinas e números.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>O intervalo não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>A duração não pode ficar vazia.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>O número de fotogramas não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Volte a escolher a hora de início.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do ficheiro:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Definições de time-lapse</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Iniciar às</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Fotogramas</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Fotogramas</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>TxtInputDialog</source>
        <translation>TxtInputDialog</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>errorform</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>optionform_4k</name>
    <message>
        <source>optionform_4k</source>
        <translation>optionform_4k</translation>
    </message>
    <message>
        <source>FilePath</source>
        <translation>FilePath</translation>
    </message>
    <message>
        <source>File Directory :</source>
        <translation>Pasta dos ficheiros:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>Gravação de áudio:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Ativar gravação de áudio</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>Repor o software:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>Partilhar imagem:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Qualidade de imagem</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Unicast/Multicast</source>
        <translation>Unicast/Multicast</translation>
    </message>
    <message>
        <source>Unicast</source>
        <translation>Unicast</translation>
    </message>
    <message>
        <source>Multicast</source>
        <translation>Multicast</translation>
    </message>
    <message>
        <source> Factory reset</source>
        <translation> Repor</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Procurar</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Áudio:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Verifique se o controlador de áudio funciona normalmente.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>Tem a certeza de que pretende repor as predefinições de fábrica?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>Terá de reiniciar o Kestrix 4K manualmente.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Reiniciar a aplicação para aplicar as alterações?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>Time-lapse, gravação ou nuvem em curso. Serão concluídos antes de o programa terminar. Continuar?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>Verifique a ligação.</translation>
    </message>
</context>
</TS>
